#pragma once
// Numbers as the user reads them: the decimal separator of the user's locale.

#include <string>

namespace tidepane {

// value with at most maxDecimals decimals, without trailing zeros and with the user's decimal
// separator: 12.5 -> "12.5" or "12,5", 20 -> "20", 0.37 -> "0.37".
std::string UserDecimalText(double value, int maxDecimals);

}  // namespace tidepane
