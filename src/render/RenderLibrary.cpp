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

bool RenderLibrary::DrawDibPixFaster(std::uint8_t* dest, const std::uint8_t* src,
                                     std::int32_t destWidth, std::int32_t srcWidth,
                                     std::int32_t rows, std::int32_t x, std::int32_t y,
                                     std::int32_t k) {
    void* address = Resolve(drawDibPixFaster_);
    if (address == nullptr) return false;
    AsFunction<decltype(tidepane::DrawDibPixFaster)>(address)(dest, src, destWidth, srcWidth, rows,
                                                              x, y, k);
    return true;
}

bool RenderLibrary::DrawSlices(std::uint8_t* dest, const std::uint8_t* src, std::int32_t destWidth,
                               std::int32_t srcWidth, std::int32_t x, std::int32_t y,
                               const std::int32_t* slices, std::int32_t count) {
    void* address = Resolve(drawSlices_);
    if (address == nullptr) return false;
    AsFunction<decltype(tidepane::DrawSlices)>(address)(dest, src, destWidth, srcWidth, x, y,
                                                        slices, count);
    return true;
}

void* RenderLibrary::Resolve(Binding& binding) {
    if (binding.tried) return binding.address;
    binding.tried = true;
    if (!OpenLibrary()) return nullptr;
    binding.address = dlsym(handle_, binding.name);
    if (binding.address == nullptr) {
        Report(std::string("The render library ") + FileName + " has no function " + binding.name +
               "; the animation stops. Please reinstall the program.");
    }
    return binding.address;
}

bool RenderLibrary::OpenLibrary() {
    if (openTried_) return handle_ != nullptr;
    openTried_ = true;
    std::string reason = "no place to look for it";
    for (const std::string& candidate : candidates_) {
        handle_ = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr) return true;
        const char* error = dlerror();
        reason = error != nullptr ? error : candidate;
    }
    Report(std::string("The render library ") + FileName + " could not be loaded (" + reason +
           "); the animation stops. Please reinstall the program.");
    return false;
}

void RenderLibrary::Report(const std::string& message) {
    if (sink_) sink_(message);
}

}  // namespace tidepane
