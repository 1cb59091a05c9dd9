// The texts of the translation catalogues that come from the data, listed
// here so that lupdate keeps them: the words drawn into the pictures
// (assets/ui/*.layout), which translators write in capitals, and the
// items' names (assets/names.txt), each told apart by its item. Made by
// `vrell-data texts assets`; the tools' tests check it against the assets.
#include "app/data_texts.h"

#include <QtGlobal>

namespace vrell {
namespace {

const TDataText kPictureWords[] = {
    //: Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.
    {QT_TRANSLATE_NOOP("PictureWords", "GAMES"), ""},
    //: Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.
    {QT_TRANSLATE_NOOP("PictureWords", "PICK A GAME TO LOAD OR SAVE THIS ONE"), ""},
    //: Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.
    {QT_TRANSLATE_NOOP("PictureWords", "ALL FULL! PICK A GAME TO SAVE OVER"), ""},
    //: Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.
    {QT_TRANSLATE_NOOP("PictureWords", "EMPTY"), ""},
    //: Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.
    {QT_TRANSLATE_NOOP("PictureWords", "CANCEL"), ""},
    //: Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.
    {QT_TRANSLATE_NOOP("PictureWords", "BACK"), ""},
    //: Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.
    {QT_TRANSLATE_NOOP("PictureWords", "TO THE PICTURE"), ""},
    //: Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.
    {QT_TRANSLATE_NOOP("PictureWords", "QUIT"), ""},
    //: Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.
    {QT_TRANSLATE_NOOP("PictureWords", "THE GAME"), ""},
    //: Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.
    {QT_TRANSLATE_NOOP("PictureWords", "SAVE THIS GAME"), ""},
    //: Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.
    {QT_TRANSLATE_NOOP("PictureWords", "CLICK ANYWHERE TO START"), ""},
};

const TDataText kItemNames[] = {
    QT_TRANSLATE_NOOP3("ItemNames", "red", "soft1"),
    QT_TRANSLATE_NOOP3("ItemNames", "orange", "soft2"),
    QT_TRANSLATE_NOOP3("ItemNames", "yellow", "soft3"),
    QT_TRANSLATE_NOOP3("ItemNames", "green", "soft4"),
    QT_TRANSLATE_NOOP3("ItemNames", "blue", "soft5"),
    QT_TRANSLATE_NOOP3("ItemNames", "purple", "soft6"),
    QT_TRANSLATE_NOOP3("ItemNames", "pink", "soft7"),
    QT_TRANSLATE_NOOP3("ItemNames", "brown", "soft8"),
    QT_TRANSLATE_NOOP3("ItemNames", "bright red", "bright1"),
    QT_TRANSLATE_NOOP3("ItemNames", "bright orange", "bright2"),
    QT_TRANSLATE_NOOP3("ItemNames", "bright yellow", "bright3"),
    QT_TRANSLATE_NOOP3("ItemNames", "bright green", "bright4"),
    QT_TRANSLATE_NOOP3("ItemNames", "light blue", "bright5"),
    QT_TRANSLATE_NOOP3("ItemNames", "dark blue", "bright6"),
    QT_TRANSLATE_NOOP3("ItemNames", "bright purple", "bright7"),
    QT_TRANSLATE_NOOP3("ItemNames", "bright pink", "bright8"),
    QT_TRANSLATE_NOOP3("ItemNames", "meadow", "bg1"),
    QT_TRANSLATE_NOOP3("ItemNames", "farm", "bg2"),
    QT_TRANSLATE_NOOP3("ItemNames", "castle", "bg3"),
    QT_TRANSLATE_NOOP3("ItemNames", "village", "bg4"),
    QT_TRANSLATE_NOOP3("ItemNames", "beach", "bg5"),
    QT_TRANSLATE_NOOP3("ItemNames", "under the sea", "bg6"),
    QT_TRANSLATE_NOOP3("ItemNames", "space", "bg7"),
    QT_TRANSLATE_NOOP3("ItemNames", "camping", "bg8"),
    QT_TRANSLATE_NOOP3("ItemNames", "cat", "obj08"),
    QT_TRANSLATE_NOOP3("ItemNames", "bunny", "obj09"),
    QT_TRANSLATE_NOOP3("ItemNames", "cow", "obj10"),
    QT_TRANSLATE_NOOP3("ItemNames", "pig", "obj11"),
    QT_TRANSLATE_NOOP3("ItemNames", "hen", "obj12"),
    QT_TRANSLATE_NOOP3("ItemNames", "dog", "obj13"),
    QT_TRANSLATE_NOOP3("ItemNames", "sheep", "obj14"),
    QT_TRANSLATE_NOOP3("ItemNames", "horse", "obj15"),
    QT_TRANSLATE_NOOP3("ItemNames", "dragon", "obj16"),
    QT_TRANSLATE_NOOP3("ItemNames", "crown", "obj17"),
    QT_TRANSLATE_NOOP3("ItemNames", "carriage", "obj18"),
    QT_TRANSLATE_NOOP3("ItemNames", "unicorn", "obj19"),
    QT_TRANSLATE_NOOP3("ItemNames", "slipper", "obj20"),
    QT_TRANSLATE_NOOP3("ItemNames", "frog", "obj21"),
    QT_TRANSLATE_NOOP3("ItemNames", "treasure chest", "obj22"),
    QT_TRANSLATE_NOOP3("ItemNames", "princess", "obj23"),
    QT_TRANSLATE_NOOP3("ItemNames", "octopus", "obj24"),
    QT_TRANSLATE_NOOP3("ItemNames", "fish", "obj25"),
    QT_TRANSLATE_NOOP3("ItemNames", "crab", "obj26"),
    QT_TRANSLATE_NOOP3("ItemNames", "whale", "obj27"),
    QT_TRANSLATE_NOOP3("ItemNames", "turtle", "obj28"),
    QT_TRANSLATE_NOOP3("ItemNames", "submarine", "obj29"),
    QT_TRANSLATE_NOOP3("ItemNames", "seahorse", "obj30"),
    QT_TRANSLATE_NOOP3("ItemNames", "starfish", "obj31"),
    QT_TRANSLATE_NOOP3("ItemNames", "star", "obj32"),
    QT_TRANSLATE_NOOP3("ItemNames", "moon", "obj33"),
    QT_TRANSLATE_NOOP3("ItemNames", "astronaut", "obj34"),
    QT_TRANSLATE_NOOP3("ItemNames", "rocket", "obj35"),
    QT_TRANSLATE_NOOP3("ItemNames", "flying saucer", "obj36"),
    QT_TRANSLATE_NOOP3("ItemNames", "planet", "obj37"),
    QT_TRANSLATE_NOOP3("ItemNames", "alien", "obj38"),
    QT_TRANSLATE_NOOP3("ItemNames", "robot", "obj39"),
    QT_TRANSLATE_NOOP3("ItemNames", "eraser", "eraser"),
    QT_TRANSLATE_NOOP3("ItemNames", "mirror", "mirror"),
    QT_TRANSLATE_NOOP3("ItemNames", "small and big", "half"),
    QT_TRANSLATE_NOOP3("ItemNames", "bright colours", "bank"),
    QT_TRANSLATE_NOOP3("ItemNames", "back", "panel_back"),
    QT_TRANSLATE_NOOP3("ItemNames", "more", "panel_next"),
    QT_TRANSLATE_NOOP3("ItemNames", "games", "games"),
    QT_TRANSLATE_NOOP3("ItemNames", "picture one", "picture1"),
    QT_TRANSLATE_NOOP3("ItemNames", "picture two", "picture2"),
    QT_TRANSLATE_NOOP3("ItemNames", "picture three", "picture3"),
    QT_TRANSLATE_NOOP3("ItemNames", "picture four", "picture4"),
    QT_TRANSLATE_NOOP3("ItemNames", "undo", "undo"),
    QT_TRANSLATE_NOOP3("ItemNames", "redo", "redo"),
    QT_TRANSLATE_NOOP3("ItemNames", "about", "about"),
    QT_TRANSLATE_NOOP3("ItemNames", "start", "start"),
    QT_TRANSLATE_NOOP3("ItemNames", "game one", "slot1"),
    QT_TRANSLATE_NOOP3("ItemNames", "game two", "slot2"),
    QT_TRANSLATE_NOOP3("ItemNames", "game three", "slot3"),
    QT_TRANSLATE_NOOP3("ItemNames", "game four", "slot4"),
    QT_TRANSLATE_NOOP3("ItemNames", "game five", "slot5"),
    QT_TRANSLATE_NOOP3("ItemNames", "game six", "slot6"),
    QT_TRANSLATE_NOOP3("ItemNames", "game seven", "slot7"),
    QT_TRANSLATE_NOOP3("ItemNames", "game eight", "slot8"),
    QT_TRANSLATE_NOOP3("ItemNames", "save this game", "save"),
    QT_TRANSLATE_NOOP3("ItemNames", "quit the game", "quit"),
    QT_TRANSLATE_NOOP3("ItemNames", "back to the picture", "back"),
    QT_TRANSLATE_NOOP3("ItemNames", "cancel", "cancel"),
};

}  // namespace

std::span<const TDataText> PictureWords() {
  return kPictureWords;
}

std::span<const TDataText> ItemNames() {
  return kItemNames;
}

}  // namespace vrell
