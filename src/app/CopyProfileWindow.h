#pragma once
// frmCopyProfile: the small waiting window of the first start, up while the sample motifs
// are copied into the user's motif folder, in the user's language.

#include <QWidget>

#include <cstdint>

#include "settings/program/FirstRunSetup.h"

namespace tidepane {

class frmCopyProfile final : public QWidget {
public:
    explicit frmCopyProfile(std::int32_t language);
};

// The waiting window for FirstRunSetup: `show` puts it up centred on the screen in the
// user's language (UserLanguage), lets it paint and keeps the start waiting for
// kCopyProfileWaitingTime; `close` takes it down.
CopyProfileWindow MakeCopyProfileWindow();

}  // namespace tidepane
