/*
 * Keeps the open game controllers and, on request, writes the keys they hold into a 256-entry key
 * table. SDL's added and removed events reach Controllers through OnControllerEvent or
 * HandleControllerEvents and change its list; AddControllerKeys then reads the current state of
 * each one. The test functions at the end attach a virtual joystick to the same SDL support, so
 * its input takes the same path as a real controller's. Until OpenControllers succeeds, events and
 * key requests do nothing.
 */
#include "platform/backend.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/controller_keys.h"
#include "platform/desktop/controller_events.h"
#include "platform/desktop/sdl_handles.h"
#include "platform/headless.h"
#include "platform/say.h"

namespace platform {
namespace {

using ControllerHandle = std::unique_ptr<SDL_GameController, SdlFree<SDL_GameControllerClose>>;
using JoystickHandle = std::unique_ptr<SDL_Joystick, SdlFree<SDL_JoystickClose>>;

struct ButtonKey {
  SDL_GameControllerButton button;
  unsigned char code;
};

// Several buttons may share a key: entries are only ever set to 1, so either button is enough and
// releasing one does not cancel the other.
constexpr ButtonKey ButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, ControllerEnter},        {SDL_CONTROLLER_BUTTON_START, ControllerEnter},
    {SDL_CONTROLLER_BUTTON_B, ControllerEscape},       {SDL_CONTROLLER_BUTTON_BACK, ControllerEscape},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, ControllerUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ControllerDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ControllerLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ControllerRight},
    {SDL_CONTROLLER_BUTTON_Y, ControllerPause},        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ControllerSpeed},
};

// The stick counts as a cursor key once pushed half-way.
constexpr Sint16 StickThreshold = 16384;

// The instance id stays with a controller while it is connected, whereas device indices shift as
// others come and go.
SDL_JoystickID InstanceOf(SDL_GameController* controller) {
  return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
}

class Controllers {
 public:
  Controllers() : support_(SDL_INIT_GAMECONTROLLER) {}

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) Open(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) Close(event.cdevice.which);
  }

  // Adds to what the table already holds and clears nothing, so the caller starts from the
  // keyboard's state or from zeros.
  void AddKeys(std::span<unsigned char, 256> keys) const {
    for (const ControllerHandle& controller : open_) {
      for (const ButtonKey& key : ButtonKeys) {
        if (SDL_GameControllerGetButton(controller.get(), key.button) != 0) keys[key.code] = 1;
      }
      AddStick(controller.get(), SDL_CONTROLLER_AXIS_LEFTX, ControllerLeft, ControllerRight, keys);
      AddStick(controller.get(), SDL_CONTROLLER_AXIS_LEFTY, ControllerUp, ControllerDown, keys);
    }
  }

 private:
  // An added event names a device index, a removed one an instance.
  void Open(int device) {
    // A controller announced twice is opened once, or its handle would stand in the list twice.
    if (std::ranges::any_of(open_, [&](const ControllerHandle& c) {
          return InstanceOf(c.get()) == SDL_JoystickGetDeviceInstanceID(device);
        })) {
      return;
    }
    ControllerHandle controller(SDL_GameControllerOpen(device));
    // One that does not open is left out; the others work on.
    if (controller) open_.push_back(std::move(controller));
  }

  void Close(SDL_JoystickID instance) {
    std::erase_if(open_, [&](const ControllerHandle& c) { return InstanceOf(c.get()) == instance; });
  }

  // SDL's axes grow to the right and downwards, so the lower key is left or up. On the vertical
  // axis -20000 sets ControllerUp, 20000 ControllerDown, and 5000 neither.
  static void AddStick(SDL_GameController* controller, SDL_GameControllerAxis axis, unsigned char lower,
                       unsigned char upper, std::span<unsigned char, 256> keys) {
    const Sint16 value = SDL_GameControllerGetAxis(controller, axis);
    if (value <= -StickThreshold) keys[lower] = 1;
    if (value >= StickThreshold) keys[upper] = 1;
  }

  // Declared before the handles and so destroyed after them: the controllers close while SDL's
  // support is still running.
  SdlSubsystem support_;
  std::vector<ControllerHandle> open_;
};

// The virtual controller of the tests: its joystick stays open to be moved.
struct VirtualController {
  JoystickHandle joystick;
  SDL_JoystickID instance;
};

std::optional<Controllers> controllers;
// Once the support could not start, it is not tried again until closed.
bool unavailable = false;
std::optional<VirtualController> plugged;

// Looks the index up afresh, as it may have changed since the joystick was attached; -1 when it is
// gone.
int DeviceIndexOf(SDL_JoystickID instance) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == instance) return i;
  }
  return -1;
}

}  // namespace

// Calling it again does nothing, whether the first attempt succeeded or failed.
void OpenControllers() {
  if (controllers || unavailable) return;
  try {
    controllers.emplace();
  } catch (const std::runtime_error& error) {
    unavailable = true;
    Say("no game controllers: %s", error.what());
  }
}

void CloseControllers() {
  // First, while the SDL support that its calls need is still up.
  UnplugVirtualController();
  controllers.reset();
  unavailable = false;
}

void OnControllerEvent(const SDL_Event& event) {
  if (controllers) controllers->Handle(event);
}

// Empties SDL's whole event queue, dropping events of other kinds, so it must not run where a
// window needs them.
void HandleControllerEvents() {
  if (!controllers) return;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) controllers->Handle(event);
}

void AddControllerKeys(std::span<unsigned char, 256> keys) {
  if (controllers) controllers->AddKeys(keys);
}

}  // namespace platform

// Returns false without support, when one is already plugged in, or when SDL refuses. The new
// controller adds keys only after its added event has been handled.
bool PlugVirtualController() {
  using namespace platform;
  OpenControllers();
  if (!controllers || plugged) return false;
  SDL_VirtualJoystickDesc description{};
  description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  description.naxes = SDL_CONTROLLER_AXIS_MAX;
  description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  description.name = "virtual test controller";
  const int device = SDL_JoystickAttachVirtualEx(&description);
  if (device < 0) return false;
  JoystickHandle joystick(SDL_JoystickOpen(device));
  if (!joystick) {
    // Without an open joystick nothing would remember the device, so it is detached again here.
    SDL_JoystickDetachVirtual(device);
    return false;
  }
  const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick.get());
  plugged = VirtualController{std::move(joystick), instance};
  return true;
}

void SetVirtualControllerButton(int button, bool down) {
  if (platform::plugged) SDL_JoystickSetVirtualButton(platform::plugged->joystick.get(), button, down ? 1 : 0);
}

// Takes SDL's axis range, -32768 to 32767; the stick counts as pushed from 16384 either way.
void SetVirtualControllerAxis(int axis, int value) {
  if (platform::plugged) {
    SDL_JoystickSetVirtualAxis(platform::plugged->joystick.get(), axis, static_cast<Sint16>(value));
  }
}

void UnplugVirtualController() {
  using namespace platform;
  if (!plugged) return;
  // Read before the reset, which closes the joystick and forgets the id needed to find the device.
  const SDL_JoystickID instance = plugged->instance;
  plugged.reset();
  const int device = DeviceIndexOf(instance);
  if (device >= 0) SDL_JoystickDetachVirtual(device);
}
