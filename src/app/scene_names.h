/*
 * Gives the scene names as constants, so that their users share one spelling of each.
 */
#pragma once

namespace lumora {

inline constexpr char kLaunchScene[] = "Launch";
inline constexpr char kHomeScene[] = "Home";
inline constexpr char k2DScene[] = "2D_GamePlay";
inline constexpr char k3DScene[] = "3D_GamePlay";
inline constexpr char kMapScene[] = "MapEvent";

}  // namespace lumora
