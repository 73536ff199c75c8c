/*
 * Loads the playback module lazily. The first open calls LoadFactory once and keeps the device the
 * factory makes. Every other call forwards to that device, or fails or does nothing while there is
 * none.
 */
#include "platform/PlaybackModule.h"

#include "base/ProgramFolder.h"
#include "base/Trace.h"
#include "platform/media/MediaModule.h"

#include <QLibrary>
#include <QString>

#include <string>

namespace tidepane {

namespace {

// The module stays loaded for the rest of the program: its code runs the devices it made.
CreateMediaDeviceFunction LoadFactory() {
    for (const std::string& name : PrivateLibraryCandidates(std::string("lib") + kMediaModuleName + ".so")) {
        QLibrary module(QString::fromStdString(name));
        // Destroying the QLibrary object does not unload the library, so the resolved factory
        // stays callable after the loop.
        if (auto factory = reinterpret_cast<CreateMediaDeviceFunction>(module.resolve(kMediaModuleFactory))) {
            return factory;
        }
    }
    Trace(std::string("No music: the playback module lib") + kMediaModuleName + " cannot be loaded");
    return nullptr;
}

}  // namespace

PlaybackModule::PlaybackModule() = default;

PlaybackModule::~PlaybackModule() = default;

MediaDevice* PlaybackModule::Device() {
    if (!loadTried_) {
        // Set before trying, so a missing module is searched for and traced only once, however
        // often open is called.
        loadTried_ = true;
        if (const CreateMediaDeviceFunction factory = LoadFactory()) device_.reset(factory());
    }
    return device_.get();
}

bool PlaybackModule::open(const std::filesystem::path& file) {
    MediaDevice* device = Device();
    return device != nullptr && device->open(file);
}

// Only open loads the module; before a successful load these calls return false or do nothing.
bool PlaybackModule::waitUntilLoaded() { return device_ && device_->waitUntilLoaded(); }

bool PlaybackModule::play(bool repeat) { return device_ && device_->play(repeat); }

void PlaybackModule::stop() {
    if (device_) device_->stop();
}

void PlaybackModule::close() {
    if (device_) device_->close();
}

MediaStatus PlaybackModule::status() const { return device_ ? device_->status() : MediaStatus{}; }

}  // namespace tidepane
