/*
 * Two ways to fill a coin flight's order: one borrows the source counter, the other also shares
 * its ownership.
 */
#include "CodeBase/Gameplay/ConversionRequest.h"

#include <utility>

namespace CodeBase {

ConversionRequest::ConversionRequest(float pointsPerCoin, Counter& from, Counter& to,
                                     engine::ui::RectTransform* fromUI, engine::ui::RectTransform* toUI,
                                     engine::Prefab coinPrefab)
    : PointsPerCoin(pointsPerCoin), From(&from), To(&to), FromUI(fromUI), ToUI(toUI), CoinPrefab(std::move(coinPrefab)) {}

// Members are initialised in the order the class declares them, so From takes the raw pointer
// before OwnedFrom moves the shared one away. Declaring OwnedFrom ahead of From would leave From
// null.
ConversionRequest::ConversionRequest(float pointsPerCoin, std::shared_ptr<Counter> from, Counter& to,
                                     engine::ui::RectTransform* fromUI, engine::ui::RectTransform* toUI,
                                     engine::Prefab coinPrefab)
    : PointsPerCoin(pointsPerCoin),
      From(from.get()),
      To(&to),
      FromUI(fromUI),
      ToUI(toUI),
      CoinPrefab(std::move(coinPrefab)),
      OwnedFrom(std::move(from)) {}

}  // namespace CodeBase
