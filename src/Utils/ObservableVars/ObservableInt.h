#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "Utils/ObservableVars/Observable.h"

namespace Utils::ObservableVars {

// An int observable that never stores a negative value once set (the initial value is kept as given).
class ObservableInt : public Observable<int> {
public:
    ObservableInt(std::string id, int value, bool logChanges = false)
        : Observable<int>(std::move(id), value, logChanges) {}

protected:
    int CorrectValueOnSet(int value) override { return std::max(value, 0); }
};

}  // namespace Utils::ObservableVars
