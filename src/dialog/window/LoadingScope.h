#pragma once
// Sets the settings window's loading flag while a page fills its own controls, so their
// change handlers store nothing, and puts the flag back as it was.

namespace tidepane {

class LoadingScope {
public:
    explicit LoadingScope(bool& isLoading) : flag_(isLoading), was_(isLoading) { flag_ = true; }
    ~LoadingScope() { flag_ = was_; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace tidepane
