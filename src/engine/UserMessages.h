#pragma once
// How engine code tells the user something without knowing about windows: a message box
// with a caption, a text and an icon. The application implements it; tests record the calls.

#include <string>

namespace tidepane {

enum class MessageIcon { None, Information, Warning, Critical, Question };

class UserMessages {
public:
    virtual ~UserMessages() = default;
    // Shows the message with an OK button and returns when the user has closed it.
    virtual void ShowMessage(const std::string& caption, const std::string& text,
                             MessageIcon icon) = 0;
};

}  // namespace tidepane
