// The parts of the asset package. Each part is one source file that draws and writes the assets
// of one area of the game; add a file and a line in main.cpp for a new scene.
#pragma once

namespace assetgen {

class Package;

/// Bitmap fonts for labels and numbers (fonts.cpp).
void generateFonts(Package& pkg);
/// Splash, loading cover, top-bar buttons, hints, badges, balloons, list frame (common_assets.cpp).
void generateCommonPictures(Package& pkg);
/// Privacy and more-games badges of the front pages (front_pages.cpp).
void generateFrontPages(Package& pkg);
/// Particle files and their pictures (common_effects.cpp).
void generateCommonEffects(Package& pkg);
/// Sound effects and the background music (common_sounds.cpp).
void generateCommonSounds(Package& pkg);
/// The looping background music "sound/bg.mp3" (music.cpp).
void writeBackgroundMusic(Package& pkg);
/// The facial spa: room, tool bar and the face (spa_assets.cpp).
void generateSpaAssets(Package& pkg);
/// The girl's face close up and its layers, "1.csb" (spa_face.cpp).
void generateSpaFace(Package& pkg);
/// The dragged spa tool pictures (spa_tools.cpp).
void generateSpaTools(Package& pkg);
/// Animated hair skeletons for every hair number (hair_assets.cpp).
void generateHairAssets(Package& pkg);
/// The makeup tools' colour flags, twelve per painting tool (makeup_flags.cpp).
void generateMakeupFlags(Package& pkg);
/// The makeup salon: room, tool bar, tool copies (makeup_bar.cpp), the girl (makeup_face.cpp) and
/// the colour lists' icons (makeup_icons.cpp).
void generateMakeupAssets(Package& pkg);
void generateMakeupFace(Package& pkg);
void generateMakeupIcons(Package& pkg);
/// The title screen: sky, title, PLAY button and round buttons (home_assets.cpp).
void generateHomeAssets(Package& pkg);
/// The map: garden, path, five stations, trophy cup, mini-game button (map_assets.cpp).
void generateMapAssets(Package& pkg);
/// Card album, cards, trophies, the shelf and both pop-ups (collection_assets.cpp).
void generateCollectionAssets(Package& pkg);
/// The screenshot dialog: backdrop, photo frame, photo / e-mail / close buttons (printscreen_assets.cpp).
void generatePrintScreenAssets(Package& pkg);
/// The wardrobe: room, half body and full figure with every holder (dress_figure.cpp).
void generateDressFigure(Package& pkg);
/// Every wardrobe item: pictures, swaying skeletons and list icons (dress_items.cpp).
void generateDressItems(Package& pkg);
/// The wardrobe's bar: three pages of category buttons and the "up" arrow (dress_ui.cpp).
void generateDressBar(Package& pkg);
/// The final show: the stage, the girl and the boy "nan2" (show_assets.cpp).
void generateShowAssets(Package& pkg);

/// The buy, confirmation and not-enough-coins dialogs and the video spinner (ministore_assets.cpp).
void generateMinistoreAssets(Package& pkg);

/// The mini-games: entry button, chooser, the three games and their dialogs (minigame_*.cpp).
void generateMiniGameAssets(Package& pkg);

/// The gift story: garden, boy and girl, the gift box close up, letter, hearts, kiss (gift_scene.cpp).
void generateGiftAssets(Package& pkg);

}  // namespace assetgen
