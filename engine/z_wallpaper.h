// Turning an image into a 24-bit bitmap and making a bitmap the desktop
// wallpaper.
#pragma once

#include <string>

namespace zest {

// Loads the image as a texture and writes it to `bitmapPath` (replacing it)
// as an uncompressed 24-bit bottom-up bitmap with rows padded to 4 bytes.
// False, with nothing written, when the image cannot be loaded or the file
// cannot be created.
bool convertImageToBmp(const std::string& imagePath, const std::string& bitmapPath);

// Makes the bitmap the desktop wallpaper: mode 0 stretched, 1 centred,
// 2 tiled. The two desktop values of the mode ("TileWallpaper",
// "WallpaperStyle") are kept in "desktop.lua" in the user data folder; the
// wallpaper itself is set through the desktop's own setting (GNOME's
// background settings). False when the values cannot be stored, the desktop
// offers no setting we know (logged as not supported) or setting it failed.
bool setDesktopWallpaper(const std::string& bitmapPath, int mode);

// A value kept by `setDesktopWallpaper` ("TileWallpaper", "WallpaperStyle"),
// read back as data; empty when there is none.
std::string desktopSetting(const std::string& name);

}  // namespace zest
