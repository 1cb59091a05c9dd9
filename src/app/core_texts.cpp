// The core's texts for lupdate (see core_texts.h). A test checks them
// against the message table (base/messages.cpp) and the captions of the room
// script (assets/qvb_init.txt): change them together.
#include "app/core_texts.h"

#include <QtGlobal>

namespace vrell {
namespace {

const char* const kMessageTexts[] = {
    QT_TRANSLATE_NOOP("Messages", "\"This game\" cannot be played on a monochrome display.'"),
    QT_TRANSLATE_NOOP("Messages",
                      "\"This game\" is designed for a minimum 256-color display. You are running "
                      "a 16-color display. This will adversely affect the appearance of the "
                      "graphics used in the game. Continue anyway?"),
    QT_TRANSLATE_NOOP("Messages", "Display: invalid ImageData"),
    QT_TRANSLATE_NOOP("Messages", "Caught an attempt to run an unknown script called \"%s\""),
    QT_TRANSLATE_NOOP("Messages", "Do you really want to quit the game?"),
    QT_TRANSLATE_NOOP("Messages", "Sorry! We cannot find the needed file \"%s\"."),
    QT_TRANSLATE_NOOP("Messages", "NIL pointer detected"),
    QT_TRANSLATE_NOOP("Messages", "Saved game is damaged."),
    QT_TRANSLATE_NOOP("Messages",
                      "Your current game has not been saved. Do you really wish to abandon it and "
                      "load in the selected game?"),
    QT_TRANSLATE_NOOP("Messages", "Quit game?"),
    QT_TRANSLATE_NOOP("Messages", "The game could not be saved."),
    QT_TRANSLATE_NOOP("Messages", "The saved game \"%s\" could not be read and is left as it is."),
    QT_TRANSLATE_NOOP("Messages", "The picture of the saved game could not be kept."),
    QT_TRANSLATE_NOOP("Messages", "The saved game could not be loaded."),
    QT_TRANSLATE_NOOP("Messages", "It has been kept as \"%s\". The pictures start afresh."),
    QT_TRANSLATE_NOOP("Messages", "%s encountered a problem on start-up: %s"),
    QT_TRANSLATE_NOOP("Messages", "Unknown error"),
    QT_TRANSLATE_NOOP("Messages", "Remove all coloring in scene?"),
    QT_TRANSLATE_NOOP("Messages", "Delete all objects in scene?"),
};

// The game's name stays as it is in every language: the title's caption is
// the name alone and is listed only so that the check finds every caption.
const char* const kRoomCaptions[] = {
    QT_TRANSLATE_NOOP("Rooms", "Wemp's Glorb Vrell"),
    QT_TRANSLATE_NOOP("Rooms", "Wemp's Glorb Vrell - Picture 1"),
    QT_TRANSLATE_NOOP("Rooms", "Wemp's Glorb Vrell - Picture 2"),
    QT_TRANSLATE_NOOP("Rooms", "Wemp's Glorb Vrell - Picture 3"),
    QT_TRANSLATE_NOOP("Rooms", "Wemp's Glorb Vrell - Picture 4"),
    QT_TRANSLATE_NOOP("Rooms", "Wemp's Glorb Vrell - Games"),
};

}  // namespace

std::span<const char* const> CoreMessageTexts() {
  return kMessageTexts;
}

std::span<const char* const> RoomCaptionTexts() {
  return kRoomCaptions;
}

}  // namespace vrell
