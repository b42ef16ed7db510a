#pragma once
// Which balance pays an upgrade button's main purchase.
enum class PaymentType { Money = 0, Gem = 1 };
