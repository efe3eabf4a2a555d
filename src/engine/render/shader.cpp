/*
 * Compiles shader programs on demand and feeds them a material's values. UseMaterial looks up the
 * program for a shader and keyword, building it the first time, then sets uniforms, textures and
 * the blend, depth and culling state for the next draw. The uniforms found at link time decide
 * what is set, so a material's property that the program lacks is ignored.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <cctype>
#include <map>
#include <stdexcept>

#include "engine/core/resources.h"
#include "engine/core/run_store.h"

namespace lumora {
namespace {

std::string Prelude(const std::string& keyword) {
  const std::string macro = keyword.empty() ? "" : "#define " + keyword + "\n";
  // The version must come first in the source. The line directive makes error messages count from
  // the file's own first line, whatever was put before it.
  return "#version 300 es\nprecision highp float;\n" + macro + "#line 1\n";
}

// "Custom/GreyTextureShader" gives "shaders/grey_texture_shader".
std::string ResourceStem(const std::string& shader) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
  const std::string name = shader.substr(shader.rfind('/') + 1);
  std::string stem = "shaders/";
  for (size_t i = 0; i < name.size(); ++i) {
    // An underscore goes before a capital only if a small letter follows, so "UIGlow" becomes
    // "ui_glow". At the last letter, name[i + 1] is the string's terminating null, which is not a
    // small letter.
    if (i > 0 && std::isupper(name[i]) && std::islower(name[i + 1])) stem += '_';
    stem += char(std::tolower(name[i]));
  }
  return stem;
}

void Attach(GLuint program, GLenum stage, const std::string& prelude,
            const std::optional<Bytes>& file) {
  // A file that is not there becomes an #error line, so it is reported as a compile error like any
  // other.
  const std::string source = prelude + std::string(file ? AsText(*file) : "#error no such file\n");
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion and goes when the program does, so its status
  // can still be read below and a throw leaks nothing.
  glDeleteShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  throw std::runtime_error(message);
}

class Program {
 public:
  // When the body throws, the members are destroyed before the handler runs, which deletes the GL
  // program. The handler therefore uses only the parameters, and adds the shader's name to the
  // message.
  Program(const std::string& shader, const std::string& keyword) try {
    const std::string stem = ResourceStem(shader), prelude = Prelude(keyword);
    const auto vertex = Resources::Read(stem + ".vert");
    Attach(gl_.Name(), GL_VERTEX_SHADER, prelude,
           vertex ? vertex : Resources::Read("shaders/default.vert"));
    Attach(gl_.Name(), GL_FRAGMENT_SHADER, prelude, Resources::Read(stem + ".frag"));
    Link();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("shader " + shader + ": " + error.what());
  }

  void Use(const Material& material, Texture* main_texture, const Mat4& matrix, Texture& clear) {
    // The glUniform calls below act on the program in use, so this has to come first.
    glUseProgram(gl_.Name());
    int unit = 0;
    for (const Uniform& uniform : uniforms_) {
      const Material::Property* property = material.Find(uniform.name);
      const Vec4 value = property ? property->value : Vec4(0);
      switch (uniform.type) {
        // The matrix goes to each mat4 uniform, whatever its name.
        case GL_FLOAT_MAT4: glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
        case GL_SAMPLER_2D: {
          const bool is_main = uniform.name == "_MainTex";
          Texture* texture = property ? property->texture.get() : nullptr;
          // The texture of the draw itself wins over the one in the material.
          if (is_main && main_texture) texture = main_texture;
          if (!texture) texture = is_main ? Texture::White().get() : &clear;
          // Binding acts on the active unit, so the unit is chosen before Bind. Each sampler takes
          // the next one, counted from 0.
          glActiveTexture(GL_TEXTURE0 + unit);
          texture->Bind();
          glUniform1i(uniform.location, unit++);
          break;
        }
        // Other types, such as int or a cube sampler, throw here at the first use and not at
        // linking.
        default: throw std::logic_error("a material cannot set the type of " + uniform.name);
      }
    }
  }

 private:
  struct Uniform {
    std::string name;
    GLenum type;
    GLint location;
  };

  void Link() {
    char text[1024] = "";
    GLint linked = 0, count = 0;
    glLinkProgram(gl_.Name());
    glGetProgramiv(gl_.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
      glGetProgramInfoLog(gl_.Name(), sizeof text, nullptr, text);
      throw std::runtime_error(text);
    }
    // Active uniforms are those the linker kept; one that is declared but unused may not be
    // listed.
    glGetProgramiv(gl_.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
      GLint size = 0;
      GLenum type = 0;
      glGetActiveUniform(gl_.Name(), i, sizeof text, nullptr, &size, &type, text);
      uniforms_.push_back({text, type, glGetUniformLocation(gl_.Name(), text)});
    }
  }

  GlObject gl_{GlKind::Program};
  std::vector<Uniform> uniforms_;
};

struct Programs {
  std::map<std::string, Program> by_name;
  // A single texel that stands in for textures the material leaves unset, apart from the main one.
  Texture clear{Image(1, 1), Filter::Point, Wrap::Clamp};
};

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void UseMaterial(const Material& material, Texture* main_texture, const Mat4& matrix) {
  Programs& programs = PerRun<Programs>();
  // The space keeps shader and keyword apart, so "ab" with "c" and "a" with "bc" get different
  // keys.
  const std::string name = material.shader() + ' ' + material.keyword;
  // Builds the program in place, as it can be neither copied nor moved, and only if the key is
  // new. If building throws, nothing is stored and the next use tries again.
  Program& program =
      programs.by_name.try_emplace(name, material.shader(), material.keyword).first->second;
  program.Use(material, main_texture, matrix, programs.clear);
  // All three are set on each call, on or off, so no draw inherits them from the material before.
  Switch(GL_BLEND, material.blends);
  Switch(GL_DEPTH_TEST, material.solid);
  Switch(GL_CULL_FACE, material.solid);
}

}  // namespace lumora
