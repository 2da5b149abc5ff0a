/*
 * Checks the two static lookups that turn SDL codes into the engine's own input values, key names
 * and button numbers, with no window or event queue involved.
 */
#include "platform/render/WindowInput.h"

#include <SDL_mouse.h>
#include <SDL_scancode.h>
#include <gtest/gtest.h>

namespace mh {
namespace {

TEST(WindowInput, NamesTheKeysTheGameReads) {
    // Both Enter keys map to the one name Return, so game code asks for a single key.
    const std::pair<int, const char*> cases[] = {
        {SDL_SCANCODE_ESCAPE, "Escape"}, {SDL_SCANCODE_W, "W"},
        {SDL_SCANCODE_A, "A"},           {SDL_SCANCODE_S, "S"},
        {SDL_SCANCODE_D, "D"},           {SDL_SCANCODE_Z, "Z"},
        {SDL_SCANCODE_UP, "Up"},         {SDL_SCANCODE_DOWN, "Down"},
        {SDL_SCANCODE_LEFT, "Left"},     {SDL_SCANCODE_RIGHT, "Right"},
        {SDL_SCANCODE_SPACE, "Space"},   {SDL_SCANCODE_LSHIFT, "LeftShift"},
        {SDL_SCANCODE_RETURN, "Return"}, {SDL_SCANCODE_KP_ENTER, "Return"},
        {SDL_SCANCODE_1, "1"},           {SDL_SCANCODE_0, "0"},
        {SDL_SCANCODE_F12, "F12"},
    };
    for (auto [code, name] : cases)
        EXPECT_EQ(WindowInput::keyName(code), std::optional<std::string>(name)) << name;
    EXPECT_FALSE(WindowInput::keyName(SDL_SCANCODE_VOLUMEUP));
}

TEST(WindowInput, NumbersMouseButtonsLeftRightMiddle) {
    // SDL counts left, middle, right from 1, so the lookup has to swap the last two as well as
    // start from 0.
    EXPECT_EQ(WindowInput::mouseButton(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(WindowInput::mouseButton(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(WindowInput::mouseButton(SDL_BUTTON_MIDDLE), 2);
    EXPECT_FALSE(WindowInput::mouseButton(SDL_BUTTON_X1));
}

} // namespace
} // namespace mh
