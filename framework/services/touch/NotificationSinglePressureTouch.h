/*
 * Bundles a touch's record with the direction of the crossing, the threshold used and whether the
 * touch hit an object or the UI. The values are set at construction and have no setters.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

/// A single touch's pressure crossed the threshold. Never raised: pressure is not detected.
class NotificationSinglePressureTouch : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationSinglePressureTouch, NotificationManagement::BaseNotification)

public:
    enum class Mode { Exceeded = 0, Released = 1 };

    NotificationSinglePressureTouch(std::shared_ptr<Kestrune::TouchData> pressureTouchData, Mode mode, bool wasObjectOrUiTouched,
                                    float pressureThreshold)
        : touchData_(std::move(pressureTouchData)), mode_(mode), touchedObjectOrUi_(wasObjectOrUiTouched), threshold_(pressureThreshold) {}

    // The type is written with its namespace because this method's name hides TouchData inside the
    // class. Needs a non-null record.
    Kestrune::TouchData& TouchData() const { return *touchData_; }
    Mode PressureMode() const { return mode_; }
    bool TouchedObjectOrUi() const { return touchedObjectOrUi_; }
    float Threshold() const { return threshold_; }

private:
    std::shared_ptr<Kestrune::TouchData> touchData_;
    Mode mode_;
    bool touchedObjectOrUi_;
    float threshold_;
};

} // namespace Kestrune
