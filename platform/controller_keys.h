// The keys a game controller stands for, by DirectInput code: the same on
// every backend that reads controllers.
#pragma once

namespace platform {

constexpr unsigned char ControllerEscape = 0x01;
constexpr unsigned char ControllerPause = 0x19;  // P
constexpr unsigned char ControllerEnter = 0x1C;
constexpr unsigned char ControllerSpeed = 0x21;  // F
constexpr unsigned char ControllerUp = 0xC8;
constexpr unsigned char ControllerLeft = 0xCB;
constexpr unsigned char ControllerRight = 0xCD;
constexpr unsigned char ControllerDown = 0xD0;

}  // namespace platform
