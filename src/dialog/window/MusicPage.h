#pragma once
// What the music page of the settings window shows and does, without its widgets: the music
// file, the repeat switch, the play/stop button with its 200 ms progress poll, and the info
// box with the file's duration and tag. The widget forwards its events here and shows the
// state it reads back after each of them.

#include "music/Sound.h"

#include <optional>
#include <string>
#include <vector>

namespace tidepane {

// One filter of the file dialog: "MP3 (*.mp3)" with "*.mp3".
struct SoundFileFilter {
    std::string label;
    std::string patterns;  // separated by ";"
};

class MusicPage {
public:
    static constexpr int kPollIntervalMs = 200;

    // The page plays its preview through the program's Sound. decimalSeparator is the
    // user's (QLocale::system().decimalPoint() in the program).
    MusicPage(Sound& sound, std::string decimalSeparator);

    // The text box with the music file's full path; setting it runs the box's change
    // handler like typing does.
    const std::string& BackgroundSound() const { return file_; }
    void SetBackgroundSound(std::string file);

    // The "Loop" box, checked in a new page. It repeats the screen saver's music only: the
    // preview plays once.
    bool LoopSound() const { return loop_; }
    void SetLoopSound(bool loop) { loop_ = loop; }

    // A file chosen in the file dialog: into the text box, then its information.
    void FileChosen(std::string file);
    // The play/stop button.
    void PlayClicked();
    // One tick of the progress poll, every kPollIntervalMs while PollTimerRunning().
    void PollTick();

    // Fills the info box with the file's duration and, for MP3 files, its tag. Does nothing
    // when the file is the one it showed last. Stops a preview that is playing.
    void DisplayMP3Info();
    // Captions in the current language; the info box keeps its text.
    void ChangeLanguage();

    // State for the widgets.
    const std::string& FrameCaption() const { return frameCaption_; }  // frame and caption label
    const std::string& FindCaption() const { return findCaption_; }
    const std::string& PlayCaption() const { return playCaption_; }
    bool PlayEnabled() const { return !file_.empty(); }
    const std::string& InfoText() const { return info_; }
    // Width of the progress bar as a share of its frame, 0 to 1, and the label beside it.
    double ProgressFraction() const { return progressFraction_; }
    const std::string& ProgressLabel() const { return progressLabel_; }
    bool PollTimerRunning() const { return previewing_; }

    // Title and filters of the file dialog, in the order the dialog lists them.
    static std::string FileDialogTitle();
    static std::vector<SoundFileFilter> FileDialogFilters();

private:
    void EndPreview();
    void ShowProgress(std::int32_t lengthMs, std::int32_t positionMs);
    std::string DurationLine();
    std::string TagLines() const;

    Sound& sound_;
    std::string decimalSeparator_;
    std::string file_;
    bool loop_ = true;
    bool previewing_ = false;
    std::optional<std::string> shownFile_;  // the file DisplayMP3Info showed last
    std::string frameCaption_;
    std::string findCaption_;
    std::string playCaption_;
    std::string info_;
    double progressFraction_ = 0.0;
    std::string progressLabel_;
};

}  // namespace tidepane
