/*
 * Checks the game's two stored formats, the binary message and the XML catalogue. Records are
 * written by the game, read back by it and, for the binary format, also read by the independent
 * dumper. Other tests put messages together byte by byte, cut or alter them, and expect a
 * SerializationError or a sound record, nothing else. The file tests look at what remains on the
 * disk when a load or a save fails.
 */
#include "app/serializer/serializer.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>

#include "app/serializer/nrbf.h"
#include "data/nrbf_dump.h"
#include "data/records/cash_image_3d.h"
#include "data/works/saved_works_list.h"
#include "support/engine_test.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

template <class T>
std::string Binary(const T& record) {
  return std::string(AsText(nrbf::Write({StoredTypeOf<T>(), &record})));
}

template <class T>
T FromBinary(const std::string& message) {
  return Serializer::LoadFromStream<T>(AsBytes(message));
}

// The dump of a record, which must also come back whole through the game's own reader.
template <class T>
std::string Dump(const T& record) {
  // The copy is compared by writing it again, so the record type needs no equality of its own. The
  // reader must stop at the end record and ignore the bytes added behind it.
  const std::string message = Binary(record);
  EXPECT_EQ(Binary(FromBinary<T>(message + "bytes behind the end")), message);
  return DumpNrbf(message);
}

// The ampersand and the accented letter matter to both formats: XML must escape the one, and the
// other takes two bytes in UTF-8.
ImageInfo Fox() {
  ImageInfo fox("fox");
  fox.Name = "Fox & Café";
  fox.AccessStatus = AccessStatus::Premium;
  fox.Url = "a/fox.png";
  fox.CateAsset = CateAsset::Animal;
  return fox;
}

SavedWorkData3D Work() {
  SavedWorkData3D work;
  work.Id = "w";
  work.Init(Fox(), {1, 255}, true);
  work.History = {{HistoryStep{{{3, -7}, {4, 7}}}}};
  work.Progress = {true, false};
  return work;
}

// The four bytes of the number as they lie in memory, which fits the format on a little-endian
// machine.
std::string Int(int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
// Puts the header and the end record round the given records. The header names 1 as the root, so
// the records must define an object with that id.
std::string Message(const std::string& records) {
  return '\0' + Int(1) + Int(-1) + Int(1) + Int(0) + records + '\x0B';
}

using SerializerTest = EngineTest;

TEST_F(SerializerTest, AnIndependentReaderUnderstandsEveryKindOfRecord) {
  EXPECT_EQ(
      Dump(Work()),
      R"(Lumora.SavedWorkData3D{Id:"w",ImageInfo:Lumora.ImageInfo{Name:"Fox & Café",Id:"fox",)"
      R"(AccessStatus:Lumora.AccessStatus{value__:1},Url:"a/fox.png",Is3D:false,Source:"",)"
      R"(CateAsset:Lumora.CateAsset{value__:3},TypeImage:Lumora.TypeImage{value__:0},)"
      R"(IsGlitter:Lumora.IsGlitter{value__:0}},FileName:"",Preview:[1,255],Completed:true,)"
      R"(FilterId:0,UvRect:Lumora.SerializableRect{X:0f,Y:0f,Width:1f,Height:1f},)"
      R"(History:[Lumora.HistoryStep{Vectors:[Lumora.ShortVector2{X:3s,Y:-7s},)"
      R"(Lumora.ShortVector2{X:4s,Y:7s}]}],Progress:[true,false]})");

  SavedWorkData bare;
  bare.UvRect.reset();
  EXPECT_THAT(Dump(bare),
              HasSubstr("Preview:[],Completed:false,FilterId:0,UvRect:null,History:null}"));
  // A missing rectangle is stored as null, and the accessor then answers with the full unit
  // square.
  EXPECT_EQ(FromBinary<SavedWorkData>(Binary(bare)).UvRect1(), (Rect{0, 0, 1, 1}));

  CashImage3D model(CashImage{{7}});
  model.colorCount = {{1, 20}, {2, 5}};
  model.MaxVisibleCount = 25;
  EXPECT_EQ(Dump(model),
            "Lumora.CashImage3D{vox:[7],MaxVisibleCount:25L,colorCount:[Lumora.Int32Entry{Key:1,"
            "Value:20},Lumora.Int32Entry{Key:2,Value:5}],CamSize:0f}");

  EXPECT_EQ(Dump(std::vector<PictureSaves>{{"fox", {{"w", DateTime{12345}}}}}),
            R"([Lumora.PictureSaves{Key:"fox",Value:[Lumora.SavedWorkInfo{Id:"w",)"
            R"(DateTime:12345/kind2}]}])");

  // Lengths up to 16383 fit into two bytes of seven bits each. 20000 needs a third and is written
  // as A0 9C 01.
  const std::string long_id(20'000, 'x');
  EXPECT_EQ(Dump(std::vector<PhotoInfo>{{long_id, PhotoSource::Selfie}}),
            "[Lumora.PhotoInfo{Id:\"" + long_id + "\",Source:Lumora.PhotoSource{value__:3}}]");
}

// Cuts the message at each length, the empty one included, and inverts each byte in turn. An
// inverted byte may still give a readable record, so only the kind of exception is fixed there:
// another one, or a crash, fails the test.
TEST_F(SerializerTest, EveryCutOffMessageIsRefusedAndNoFlippedByteDoesHarm) {
  const std::string message = Binary(Work());
  for (size_t at = 0; at < message.size(); ++at) {
    EXPECT_THROW(FromBinary<SavedWorkData3D>(message.substr(0, at)), SerializationError) << at;
    std::string flipped = message;
    flipped[at] = char(~flipped[at]);
    try {
      FromBinary<SavedWorkData3D>(flipped);
    } catch (const SerializationError&) {
    }
  }
}

TEST_F(SerializerTest, RefusesHostileMessages) {
  const auto array = [](int id, int count) { return '\x10' + Int(id) + Int(count); };
  const auto reference = [](int id) { return '\x09' + Int(id); };
  // Two small messages that cost much to read. The first nests 99,999 arrays, each the only item
  // of the one before. The second, of about 41 kB, refers 5000 times to one text of 16384 bytes,
  // which would become some 82 million bytes if each item had its own copy.
  std::string deep, shared = array(1, 5000);
  for (int id = 1; id < 100'000; ++id) deep += array(id, 1);
  for (int i = 0; i < 5000; ++i) shared += reference(2);
  shared += '\x06' + Int(2) + "\x80\x80\x01" + std::string(1 << 14, 'x');

  // The counts and lengths promise far more than the message holds, so they must be refused before
  // memory is set aside for them. The length FF FF FF FF 07, for example, is 2147483647.
  const std::pair<const char*, std::string> cases[] = {
      {"huge count", array(1, INT32_MAX)},
      {"negative count", array(1, -1)},
      {"huge run of nulls", array(1, INT32_MAX) + '\x0E' + Int(INT32_MAX)},
      {"huge text", array(1, 1) + '\x06' + Int(2) + "\xFF\xFF\xFF\xFF\x07"},
      {"dangling reference", array(1, 1) + reference(9)},
      {"cycle", array(1, 1) + reference(1)},
      {"id used twice", array(1, 0) + array(1, 0)},
      {"no root", array(2, 0)},
      {"deep nesting", deep},
      {"one text many times", shared},
  };
  for (const auto& [name, records] : cases) {
    EXPECT_THROW(FromBinary<std::vector<std::string>>(Message(records)), SerializationError)
        << name;
  }
  // Built with the same helpers and accepted, which shows that the messages above fail for their
  // flaws and not for their framing. It also shows that a text may be shared within reason.
  const std::string sound = array(1, 2) + '\x06' + Int(2) + "\x01z" + reference(2);
  EXPECT_THAT(FromBinary<std::vector<std::string>>(Message(sound)), testing::ElementsAre("z", "z"));
}

TEST_F(SerializerTest, FilesThatAreMissingOrOfAnotherTypeGiveNothing) {
  EXPECT_FALSE(Serializer::LoadFromFile<CashImage>(data_ / "file"));
  EXPECT_TRUE(Logged("LoadFromFile NOT exist"));
  // The file is a sound message, but its root is a picture's record, so it is refused for its type
  // and not for damage.
  Serializer::SaveToFile(data_ / "file", Fox());
  EXPECT_FALSE(Serializer::LoadFromFile<CashImage>(data_ / "file"));
  EXPECT_TRUE(Logged("another type"));
}

rlimit FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  return limit;
}

// The limit holds for the whole process, so a test that lowers it must put the old one back.
void SetFileSizeLimit(const rlimit& limit) { ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0); }

TEST_F(SerializerTest, ASaveReplacesTheWholeFileOrNothing) {
  const std::string path = data_ / "file";
  // The long record comes first, so that bytes left over from it would show behind the short one.
  Serializer::SaveToFile(path, CashImage{Bytes(1000)});
  // A read-only file cannot be opened for writing but can be replaced by renaming another over it,
  // so this save succeeds only if it goes that way.
  fs::permissions(path, fs::perms::owner_read);
  Serializer::SaveToFile(path, CashImage{{1}});
  EXPECT_EQ(ReadText(path), Binary(CashImage{{1}}));

  {
    // The disk takes only the first bytes of a file.
    const rlimit before = FileSizeLimit();
    // Crossing the limit raises this signal, which ends the process by default. Ignored, it lets
    // the write fail with an error that the save can handle.
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. An ordinary process may not raise the hard one again.
    SetFileSizeLimit({64, before.rlim_max});
    Serializer::SaveToFile(path, CashImage{{2}});
    SetFileSizeLimit(before);
    signal(SIGXFSZ, SIG_DFL);
  }
  EXPECT_TRUE(Logged("File too large"));
  EXPECT_EQ(ReadText(path), Binary(CashImage{{1}}));
  // The half-written temporary file must go too, with the earlier record left as it was.
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(SerializerTest, WritesTheCatalogueAsXmlAndReadsItBack) {
  ImagesInfo catalogue{.Images = {Fox()}};
  // Angle brackets would be taken for markup, and an XML reader turns a bare carriage return into
  // a line feed, so it survives only as &#13;.
  catalogue.Images[0].Id = "<fox>\r";
  Serializer::SaveToTextFile(data_ / "images.xml", catalogue);
  const std::string text = ReadText(data_ / "images.xml");
  EXPECT_EQ(text, R"(<?xml version="1.0" encoding="utf-8"?>
<ImagesInfo xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <Version>-1</Version>
  <Count>1</Count>
  <Images>
    <ImageInfo>
      <Name>Fox &amp; Café</Name>
      <Id>&lt;fox&gt;&#13;</Id>
      <AccessStatus>Premium</AccessStatus>
      <Url>a/fox.png</Url>
      <Is3D>false</Is3D>
      <Source />
      <CateAsset>Animal</CateAsset>
      <TypeImage>Image</TypeImage>
      <IsGlitter>NoGlitter</IsGlitter>
      <CustomAccessStatus>true</CustomAccessStatus>
    </ImageInfo>
  </Images>
</ImagesInfo>
)");
  // The three bytes in front are the UTF-8 byte order mark, which the reader has to skip.
  EXPECT_EQ(Binary(Serializer::LoadFromTextStream<ImagesInfo>(AsBytes("\xEF\xBB\xBF" + text))),
            Binary(catalogue));
}

TEST_F(SerializerTest, XmlCountFollowsTheRecordsAndBadDocumentsAreRefused) {
  const auto read = [](std::string_view xml) {
    return Serializer::LoadFromTextStream<ImagesInfo>(AsBytes(xml));
  };
  // The document claims nine records but has one, and the records win. The unknown element is
  // passed over, and CustomAccessStatus does not alter the access status.
  const ImagesInfo catalogue = read(
      "<ImagesInfo><Count>9</Count><Images><ImageInfo><Id>a</Id><New/>"
      "<CustomAccessStatus>true</CustomAccessStatus></ImageInfo></Images></ImagesInfo>");
  ASSERT_EQ(catalogue.Count(), 1);
  EXPECT_EQ(catalogue.Images[0].AccessStatus, AccessStatus::Free);

  // In turn: no document at all, another root, elements left open, and a version that is not a
  // number.
  for (const char* xml : {"", "<Other/>", "<ImagesInfo><Images>",
                          "<ImagesInfo><Version>new</Version></ImagesInfo>"}) {
    EXPECT_THROW(read(xml), SerializationError) << xml;
  }
}

}  // namespace
}  // namespace lumora
