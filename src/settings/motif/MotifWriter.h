#pragma once
// Writes the motif part of a document into a profile or the current-motif record.

#include "base/Result.h"

namespace tidepane {

class MotifStore;
struct MotifDocument;

// Point strings, both text lines, the snow values, the standard settings of the four
// effects, every path's effect and own settings, and the frame rate, in this order.
// Stops at the first failing write and says why. The stores gather what is written and
// store it only when their owner saves or commits, so a failure leaves the old motif whole.
Status WriteMotif(const MotifDocument& document, MotifStore& store);

}  // namespace tidepane
