/*
 * Holds the music page's state: the chosen file, a preview started and stopped through the shared
 * Sound, the progress of a running preview, and the info text. PlayClicked starts a preview.
 * PollTick, called while previewing_ is set, reads length, position and mode from Sound and ends
 * the preview once the mode is no longer playing. DisplayMP3Info builds the info text once per
 * file name; it opens the file only to read its length.
 */
#include "dialog/window/MusicPage.h"

#include "music/Id3Tag.h"
#include "base/NumberConventions.h"
#include "settings/texts/Texts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

namespace tidepane {
namespace {

// Milliseconds as seconds rounded to tenths with the given separator: "245.3"; whole
// seconds show no tenth ("245") unless alwaysTenth is set ("245.0").
std::string Seconds(std::int32_t ms, const std::string& decimalSeparator, bool alwaysTenth) {
    // Example: 245300 ms gives 2453 tenths, shown as "245.3"; 245000 ms gives "245", or "245.0"
    // with alwaysTenth.
    const auto tenths = static_cast<long long>(nearest(ms / 100.0));
    std::string text = std::to_string(tenths / 10);
    if (alwaysTenth || tenths % 10 != 0) text += decimalSeparator + std::to_string(tenths % 10);
    return text;
}

bool IsMp3(const std::string& file) {
    std::string extension = std::filesystem::path(file).extension().string();
    // Lowercasing the extension makes "song.MP3" count as MP3 too.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".mp3";
}

}  // namespace

MusicPage::MusicPage(Sound& sound, std::string decimalSeparator)
    : sound_(sound), decimalSeparator_(std::move(decimalSeparator)) {
    ChangeLanguage();
}

void MusicPage::SetBackgroundSound(std::string file) { file_ = std::move(file); }

void MusicPage::FileChosen(std::string file) {
    SetBackgroundSound(std::move(file));
    DisplayMP3Info();
}

void MusicPage::PlayClicked() {
    // The same button stops a running preview.
    if (previewing_) {
        EndPreview();
        return;
    }
    // DisplayMP3Info runs before StartMusic because its length query calls StopMusic, which would
    // end a preview started before it.
    DisplayMP3Info();
    previewing_ = true;
    playCaption_ = GetText(131);
    sound_.StopMusic();
    sound_.StartMusic(file_, false);  // a file that does not play ends the preview at the next tick
}

void MusicPage::PollTick() {
    if (!previewing_) return;
    const std::int32_t length = sound_.MusicLength();
    const std::int32_t position = sound_.MusicPosition();
    // Any mode other than "playing", as when the file has ended or never started, ends the
    // preview.
    if (sound_.MusicMode() != "playing") {
        EndPreview();
        return;
    }
    ShowProgress(length, position);
}

void MusicPage::EndPreview() {
    previewing_ = false;
    playCaption_ = GetText(130);
    sound_.StopMusic();
    ShowProgress(0, 0);
}

void MusicPage::ShowProgress(std::int32_t lengthMs, std::int32_t positionMs) {
    // A zero length, as after EndPreview, empties the bar and label and avoids dividing by zero.
    // Otherwise 30000 ms of 120000 gives a fraction of 0.25 and the label "30.0s".
    if (lengthMs == 0) {
        progressFraction_ = 0.0;
        progressLabel_.clear();
        return;
    }
    progressFraction_ = std::clamp(static_cast<double>(positionMs) / lengthMs, 0.0, 1.0);
    progressLabel_ = Seconds(positionMs, decimalSeparator_, true) + "s";
}

void MusicPage::DisplayMP3Info() {
    // shownFile_ starts without a value, so the first call fills the info even for an empty file
    // name.
    if (shownFile_ == file_) return;
    shownFile_ = file_;
    // A blank name opens nothing and shows the zero duration of an unopenable file.
    const std::string duration = DurationLine();
    info_ = IsMp3(file_) ? duration + "\n" + TagLines() : duration;
}

// Asks the length of the page's file; whatever was open is closed first, so the length is
// never that of another piece.
std::string MusicPage::DurationLine() {
    sound_.StopMusic();
    sound_.OpenMusic(file_);
    const std::int32_t length = sound_.MusicLength();
    sound_.StopMusic();
    return GetText(138) + " " + Seconds(length, decimalSeparator_, false) + " " + GetText(1406);
}

std::string MusicPage::TagLines() const {
    Id3TagInfo tag;
    if (!ReadId3Tag(file_, tag)) return GetText(141);
    return GetText(136) + " " + tag.Title + "\n" + GetText(137) + " " + tag.Artist + "\n" + GetText(139) +
           " " + tag.Album + "\n" + GetText(140) + " " + tag.Year;
}

void MusicPage::ChangeLanguage() {
    findCaption_ = GetText(23);
    playCaption_ = GetText(previewing_ ? 131 : 130);
    frameCaption_ = GetText(132);
}

std::string MusicPage::FileDialogTitle() { return GetText(134); }

std::vector<SoundFileFilter> MusicPage::FileDialogFilters() {
    return {
        {GetText(135) + " (*.mp3;*.wma;*.mid;*.wav)", "*.mp3;*.wma;*.mid;*.wav"},
        {"MP3 (*.mp3)", "*.mp3"},
        {"WMA (*.wma)", "*.wma"},
        {"MID (*.mid)", "*.mid"},
        {"WAV (*.wav)", "*.wav"},
        {GetText(68) + " (*.*)", "*.*"},
    };
}

}  // namespace tidepane
