/*
 * Loads the render library lazily with dlopen and resolves each exported routine with dlsym the
 * first time it is called. Each Binding remembers whether its lookup was tried and what address it
 * found, and openTried_ does the same for the library. So each failure produces one message, and
 * later calls just return false. Call casts the address to the type of the matching declaration in
 * RenderDLL.h, so arguments are checked against the export.
 */
#include "render/RenderLibrary.h"

#include <dlfcn.h>

#include <iostream>
#include <utility>

#include "base/ProgramFolder.h"
#include "render/RenderDLL.h"

namespace tidepane {

namespace {

template <typename Function>
Function* AsFunction(void* address) {
    return reinterpret_cast<Function*>(address);
}

}  // namespace

RenderLibrary::RenderLibrary()
    : RenderLibrary(PrivateLibraryCandidates(FileName)) {}

RenderLibrary::RenderLibrary(std::vector<std::string> candidates)
    : candidates_(std::move(candidates)),
      sink_([](const std::string& message) { std::cerr << message << '\n'; }) {}

RenderLibrary::~RenderLibrary() {
    if (handle_ != nullptr) dlclose(handle_);
}

void RenderLibrary::SetMessageSink(MessageSink sink) { sink_ = std::move(sink); }

template <typename Function, typename... Arguments>
bool RenderLibrary::Call(Binding& binding, Arguments... arguments) {
    void* address = Resolve(binding);
    if (address == nullptr) return false;
    // The routine's own return value is dropped; true means only that it was called.
    AsFunction<Function>(address)(arguments...);
    return true;
}

bool RenderLibrary::DrawDibPixFaster(std::uint8_t* dest, const std::uint8_t* src,
                                     std::int32_t destWidth, std::int32_t srcWidth,
                                     std::int32_t rows, std::int32_t x, std::int32_t y,
                                     std::int32_t k) {
    return Call<decltype(tidepane::DrawDibPixFaster)>(drawDibPixFaster_, dest, src, destWidth, srcWidth,
                                                      rows, x, y, k);
}

bool RenderLibrary::DrawSlices(std::uint8_t* dest, const std::uint8_t* src, std::int32_t destWidth,
                               std::int32_t srcWidth, std::int32_t x, std::int32_t y,
                               const std::int32_t* slices, std::int32_t count) {
    return Call<decltype(tidepane::DrawSlices)>(drawSlices_, dest, src, destWidth, srcWidth, x, y, slices,
                                                count);
}

bool RenderLibrary::AddBrightness(std::uint8_t* dest, std::int32_t destWidth, const std::uint8_t* brightness,
                                  std::int32_t brightnessStride, std::int32_t columns, std::int32_t rows,
                                  std::int32_t x, std::int32_t y) {
    return Call<decltype(tidepane::AddBrightness)>(addBrightness_, dest, destWidth, brightness,
                                                   brightnessStride, columns, rows, x, y);
}

bool RenderLibrary::BindAddBrightness() { return Resolve(addBrightness_) != nullptr; }

RenderLibrary& ProgramRenderLibrary() {
    // Built on first use with the default candidates; its destructor closes the library at program
    // exit.
    static RenderLibrary library;
    return library;
}

void* RenderLibrary::Resolve(Binding& binding) {
    if (binding.tried) return binding.address;
    // Marked tried before anything can fail, so a missing routine is looked up and reported once.
    // If the library itself failed, OpenLibrary has already reported it and this binding stays
    // null.
    binding.tried = true;
    if (!OpenLibrary()) return nullptr;
    binding.address = dlsym(handle_, binding.name);
    if (binding.address == nullptr) {
        Report(std::string("The render library ") + FileName + " has no function " + binding.name +
               "; snow, bubbles and smoke are not drawn. Please reinstall Tidepane.");
    }
    return binding.address;
}

bool RenderLibrary::OpenLibrary() {
    if (openTried_) return handle_ != nullptr;
    openTried_ = true;
    std::string reason = "no place to look for it";
    for (const std::string& candidate : candidates_) {
        // RTLD_NOW makes unresolved dependencies fail here rather than at a later call. The reason
        // kept is the last candidate's dlerror, or the fixed text when there were no candidates.
        handle_ = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr) return true;
        const char* error = dlerror();
        reason = error != nullptr ? error : candidate;
    }
    Report(std::string("The render library ") + FileName + " could not be loaded (" + reason +
           "): snow, bubbles and smoke are not drawn. Please reinstall Tidepane.");
    return false;
}

void RenderLibrary::Report(const std::string& message) {
    // An empty sink drops the message.
    if (sink_) sink_(message);
}

}  // namespace tidepane
