#pragma once
// Binds libTidepaneRender by name at the first call of one of its routines: the copy next to
// the program first, then the installation's private library folder, then the system's usual
// library search. A missing library or routine is
// reported once through the message sink (stderr unless the application sets one) and the
// call returns false, so the caller leaves that drawing out instead of crashing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tidepane {

class RenderLibrary {
public:
    using MessageSink = std::function<void(const std::string& message)>;

    // The library's file name.
    static constexpr const char* FileName = "libTidepaneRender.so";

    // Looks for the library where PrivateLibraryCandidates says.
    RenderLibrary();
    // Looks only at the given candidates, in order (a bare name uses the system's search).
    explicit RenderLibrary(std::vector<std::string> candidates);
    ~RenderLibrary();
    RenderLibrary(const RenderLibrary&) = delete;
    RenderLibrary& operator=(const RenderLibrary&) = delete;

    void SetMessageSink(MessageSink sink);

    // Binds the library and AddBrightness now, so that the frame path, which allocates
    // nothing, never binds it; false (after one message) when it cannot be bound.
    bool BindAddBrightness();

    // The library's DrawDibPixFaster; false (after one message) when it cannot be bound.
    bool DrawDibPixFaster(std::uint8_t* dest, const std::uint8_t* src, std::int32_t destWidth,
                          std::int32_t srcWidth, std::int32_t rows, std::int32_t x, std::int32_t y,
                          std::int32_t k);
    // The library's DrawSlices (records of three 32-bit integers); false as above.
    bool DrawSlices(std::uint8_t* dest, const std::uint8_t* src, std::int32_t destWidth,
                    std::int32_t srcWidth, std::int32_t x, std::int32_t y,
                    const std::int32_t* slices, std::int32_t count);
    // The library's AddBrightness; false as above.
    bool AddBrightness(std::uint8_t* dest, std::int32_t destWidth, const std::uint8_t* brightness,
                       std::int32_t brightnessStride, std::int32_t columns, std::int32_t rows,
                       std::int32_t x, std::int32_t y);

private:
    struct Binding {
        const char* name;
        void* address = nullptr;
        bool tried = false;
    };

    // The routine's address, binding the library and the routine on first use.
    void* Resolve(Binding& binding);
    // Calls the routine bound as binding with arguments; false when it cannot be bound.
    template <typename Function, typename... Arguments>
    bool Call(Binding& binding, Arguments... arguments);
    bool OpenLibrary();
    void Report(const std::string& message);

    std::vector<std::string> candidates_;
    MessageSink sink_;
    void* handle_ = nullptr;
    bool openTried_ = false;
    Binding drawDibPixFaster_{"DrawDibPixFaster"};
    Binding drawSlices_{"DrawSlices"};
    Binding addBrightness_{"AddBrightness"};
};

// The program's one binding of the library, made at its first pixel call; its messages go to
// standard error.
RenderLibrary& ProgramRenderLibrary();

}  // namespace tidepane
