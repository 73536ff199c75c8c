#include "settings/program/RunOverrides.h"

#include "settings/program/SettingsProg.h"

namespace tidepane {

void RunOverrides::ApplyTo(clsSettingsProg& prog) const {
    if (slideShow) {
        prog.m_ChangeBackground = *slideShow;
        // A slide show switched on needs an order; random is the one preselected when it is off.
        if (*slideShow && !prog.m_SortBackground) prog.m_RandomizeBackground = true;
        if (*slideShow && prog.m_RestartSec <= 0) prog.m_RestartSec = kDefaultSecondsPerMotif;
    }
    if (secondsPerMotif) prog.m_RestartSec = static_cast<std::int16_t>(*secondsPerMotif);
    if (music == false) prog.m_BackgroundSound.clear();
}

}  // namespace tidepane
