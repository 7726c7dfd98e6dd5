// Turning an image into a 24-bit bitmap and making a bitmap the desktop
// wallpaper.
#pragma once

#include <string>

namespace zest {

// Loads the image as a texture and writes it to `bitmapPath` (replacing it)
// as an uncompressed 24-bit bottom-up bitmap with rows padded to 4 bytes.
// Written whole and renamed into place (`writeFileAtomically`), so a link at
// the name is replaced, never written through. False, with nothing written,
// when the image cannot be loaded or the file cannot be written.
bool convertImageToBmp(const std::string& imagePath, const std::string& bitmapPath);

// Whether the running desktop (named in XDG_CURRENT_DESKTOP) takes its
// wallpaper from the background settings `setDesktopWallpaper` writes:
// GNOME, the desktops that name GNOME in their list (Budgie, GNOME
// Flashback, Ubuntu's session) and Unity.
bool desktopTakesWallpaper();

// What became of a wallpaper.
enum class WallpaperOutcome {
    Set,          // the desktop took it
    PictureKept,  // the desktop keeps its own wallpaper: the bitmap is all
    Failed,       // the values could not be kept, or the desktop refused it
};

// Makes the bitmap the desktop wallpaper: mode 0 stretched, 1 centred,
// 2 tiled. The two desktop values of the mode ("TileWallpaper",
// "WallpaperStyle") are kept in "desktop.lua" in the user data folder; the
// wallpaper itself is set through the desktop's own setting (GNOME's
// background settings) where the desktop takes it (`desktopTakesWallpaper`)
// and its settings program is there; elsewhere the bitmap is left where it
// is, and that is told (PictureKept), never that it was set.
WallpaperOutcome setDesktopWallpaper(const std::string& bitmapPath, int mode);

// A value kept by `setDesktopWallpaper` ("TileWallpaper", "WallpaperStyle"),
// read back as data; empty when there is none.
std::string desktopSetting(const std::string& name);

}  // namespace zest
