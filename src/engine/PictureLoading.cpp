/*
 * Wraps the Graphics picture calls and turns a load problem into a user message: a load that
 * reports a problem leaves an empty picture, drawing skips empty input, and each problem maps to a
 * text number passed to GetText.
 */
#include "engine/PictureLoading.h"

#include "settings/texts/Texts.h"

namespace tidepane {

PictureProblem LoadPictureFile(Graphics& graphics, const std::filesystem::path& file, PixelArray& picture) {
    PictureProblem problem = graphics.LoadPicture(file, picture);
    // A decoder that reports success but yields no pixels counts as not a picture.
    if (problem == PictureProblem::None && picture.IsEmpty()) problem = PictureProblem::NotAPicture;
    // Every failure leaves the picture at 0 x 0, so callers can test emptiness alone.
    if (problem != PictureProblem::None) picture.Resize(0, 0);
    return problem;
}

void DrawPictureScaled(Graphics& graphics, int x, int y, int width, int height,
                       const PixelArray& source, PixelArray& destination) {
    if (source.IsEmpty() || destination.IsEmpty() || width <= 0 || height <= 0) return;
    graphics.DrawScaled(source, destination, x, y, width, height);
}

std::int32_t PictureProblemTextNumber(PictureProblem problem) {
    constexpr std::int32_t kFileMissingText = 1008;
    constexpr std::int32_t kFileUnreadableText = 1009;
    constexpr std::int32_t kNoPictureText = 1010;
    constexpr std::int32_t kPictureTooLargeText = 1011;
    constexpr std::int32_t kPictureTooMuchWorkText = 1100;
    switch (problem) {
    case PictureProblem::None: return 0;
    case PictureProblem::Missing: return kFileMissingText;
    case PictureProblem::Unreadable: return kFileUnreadableText;
    case PictureProblem::NotAPicture: break;
    case PictureProblem::TooLarge: return kPictureTooLargeText;
    case PictureProblem::TooMuchWork: return kPictureTooMuchWorkText;
    }
    // NotAPicture, and any value outside the listed cases, ends here with the no-picture text.
    return kNoPictureText;
}

std::string PictureProblemText(const std::filesystem::path& file, PictureProblem problem) {
    // None gives an empty string, so callers get no text.
    if (problem == PictureProblem::None) return {};
    return file.string() + ": " + GetText(PictureProblemTextNumber(problem));
}

}  // namespace tidepane
