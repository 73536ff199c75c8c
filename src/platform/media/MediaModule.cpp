// libTidepaneMusic: music playback over Qt Multimedia as a module of its own. The programs load
// it at the first piece they play (PlaybackModule), so the media framework and its libraries
// come into a program only when there is music.

#include "platform/media/MediaModule.h"
#include "platform/media/QtMediaDevice.h"

extern "C" __attribute__((visibility("default"))) tidepane::MediaDevice* CreateTidepaneMediaDevice() {
    return new tidepane::QtMediaDevice();
}
