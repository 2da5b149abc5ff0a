#include "menus/CoinBalanceLabel.h"

#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"

#include <string>

namespace mh {

void CoinBalanceLabel::lateUpdate() {
    if (!label) return;
    const int balance = Prefs::getInt(prefkeys::TotalMycoins);
    if (shown_ && balance == balance_) return; // no text churn while nothing changes
    label->text = std::to_string(balance);
    balance_ = balance;
    shown_ = true;
}

} // namespace mh
