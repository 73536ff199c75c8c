/*
 * Converts stored twips to whole pixels of the designed layout; 4995 twips give 333.
 */
#include "dialog/widgets/Twips.h"

#include "base/NumberConventions.h"

namespace tidepane {

int TwipsToPixels(double twips) { return static_cast<int>(nearest(twips / kTwipsPerPixel)); }

}  // namespace tidepane
