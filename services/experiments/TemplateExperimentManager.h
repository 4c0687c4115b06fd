/*
 * Declares the level-based flavour's variables together with the defaults they are created from.
 * Values travel from a Defaults instance through CreateVariables into the private variable
 * members, and callers reach them through the accessors. Those hand out the variable rather than
 * its value, so a caller reads Value() when it needs the figure. The per-experiment variables take
 * another path: they live in experimentMap and are read by passing the initialiser's entry to
 * ExperimentDisabled or ExperimentPercentage.
 */
#pragma once
// The level-based flavour's experiment manager: the advert variables, then per experiment mode of
// its initialiser's list a withdrawal variable ("noex_" + hash) and a percentage variable (the bare
// hash), then the flavour's 24 tuning variables.

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "services/experiments/BaseTemplateExperimentManager.h"
#include "template/level/TemplateGameManager.h"
#include "template/level/TemplateInitialiser.h"

namespace Template {

/// The level-based flavour's experiment manager (see the top of this header).
class TemplateExperimentManager : public BaseTemplateExperimentManager {
    ENGINE_COMPONENT(TemplateExperimentManager, BaseTemplateExperimentManager)

public:
    /// The defaults of the flavour's tuning variables.
    class Defaults : public Engine::Reflected {
        // A new tuning value touches five places: a field here, its line in Reflect, a private
        // member, an accessor, and a Create call in CreateVariables. Without the last one the
        // accessor compiles but returns an empty pointer.
        ENGINE_REFLECTED(Defaults, Engine::Reflected)
        static void Reflect(Engine::TypeBuilder<Defaults>& builder);

    public:
        // These initialisers apply when the configuration carries no templateDefaults, and to a
        // freshly made Defaults. This field feeds "rew_perc_low", the next one "rew_perc_hi".
        std::int32_t rewardScorePercentageLow = 25;
        // The built-in pair is 25 for low and 0 for high, so a reader of the two cannot rely on
        // low being the smaller.
        std::int32_t rewardScorePercentageHigh = 0;
        std::int32_t rewardScoreMinimum = 1;
        // The initial count and the plain count feed separate variables, "i_ad_gme_cnt" and
        // "ad_gme_cnt". Both start at 5, but changing one does not move the other.
        std::int32_t initialAdvertAfterGameCount = 5;
        std::int32_t advertAfterGameCount = 5;
        std::int32_t initialRewardAfterGameCount = 3;
        std::int32_t rewardAfterGameCount = 3;
        // Held as double, like continueRejectDelay and the multipliers, so it goes through
        // CreateDoubleVariable and can carry fractions; the counts, minimums and limits are whole
        // numbers.
        double continueCountdownDuration = 0;
        double continueRejectDelay = 0;
        std::int32_t appReviewMinimumGamePlays = 20;
        std::int32_t appReviewMinimumHighScore = 0;
        std::int32_t appReviewMinimumLevel = 0;
        // The three fields here begin with "notification", while the variables made from them
        // begin with "notifications". Reflect uses the spelling of the fields, so a search for one
        // form misses the other.
        std::int32_t notificationMinimumGamePlays = 1;
        std::int32_t notificationMinimumHighScore = 0;
        std::int32_t notificationMinimumLevel = 0;
        double gameMultiplier1 = 1;
        double gameMultiplier2 = 1;
        double gameMultiplier3 = 1;
        std::int32_t gameLimit1 = 1;
        std::int32_t gameLimit2 = 1;
        std::int32_t gameLimit3 = 1;
        std::int32_t initialExtraLifeAtGameCount = 0;
        std::int32_t extraLifeAtGameCount = 0;
        // The enumeration belongs to TemplateGameManager, which is why this header includes that
        // class's header in full.
        TemplateGameManager::ContinueLayout continueLayout = TemplateGameManager::ContinueLayout::Layout01;
    };

    /// The two variables of one experiment mode.
    struct Experiment {
        /// True withdraws the experiment.
        std::shared_ptr<IVariable<bool>> Disabled;
        /// The experiment's share of players in percent.
        std::shared_ptr<IVariable<std::int32_t>> Percentage;
    };

    using InitialiserExperiment = Template::TemplateInitialiser::Experiment;
    using IntegerVariableRef = std::shared_ptr<IVariable<std::int32_t>>;
    using DoubleVariableRef = std::shared_ptr<IVariable<double>>;
    using Vector2VariableRef = std::shared_ptr<IVariable<Engine::Vector2>>;

    /// The entry's withdrawal value; false for an entry without variables.
    bool ExperimentDisabled(const std::shared_ptr<InitialiserExperiment>& experiment) const;
    /// The entry's percentage; 0 for an entry without variables.
    std::int32_t ExperimentPercentage(const std::shared_ptr<InitialiserExperiment>& experiment) const;
    /// The manager's initialiser seen as the level-based initialiser.
    Engine::Ref<Template::TemplateInitialiser> Initialiser() const;

    // The accessors return a reference to the member itself. It is empty until CreateVariables has
    // run, so test it before use if that order is not certain. A later run assigns new pointers: a
    // kept reference then sees the new variable, while a copied shared_ptr still holds the old
    // one.
    const IntegerVariableRef& RewardScorePercentageLow() const { return rewardScorePercentageLow; }
    const IntegerVariableRef& RewardScorePercentageHigh() const { return rewardScorePercentageHigh; }
    const IntegerVariableRef& RewardScoreMinimum() const { return rewardScoreMinimum; }
    const IntegerVariableRef& InitialAdvertAfterGameCount() const { return initialAdvertAfterGameCount; }
    const IntegerVariableRef& AdvertAfterGameCount() const { return advertAfterGameCount; }
    const IntegerVariableRef& InitialRewardAfterGameCount() const { return initialRewardAfterGameCount; }
    const IntegerVariableRef& RewardAfterGameCount() const { return rewardAfterGameCount; }
    const DoubleVariableRef& ContinueCountdownDuration() const { return continueCountdownDuration; }
    const DoubleVariableRef& ContinueRejectDelay() const { return continueRejectDelay; }
    const IntegerVariableRef& AppReviewMinimumGamePlays() const { return appReviewMinimumGamePlays; }
    const IntegerVariableRef& AppReviewMinimumHighScore() const { return appReviewMinimumHighScore; }
    const IntegerVariableRef& AppReviewMinimumLevel() const { return appReviewMinimumLevel; }
    const IntegerVariableRef& NotificationsMinimumGamePlays() const { return notificationsMinimumGamePlays; }
    const IntegerVariableRef& NotificationsMinimumHighScore() const { return notificationsMinimumHighScore; }
    const IntegerVariableRef& NotificationsMinimumLevel() const { return notificationsMinimumLevel; }
    const DoubleVariableRef& GameMultiplier1() const { return gameMultiplier1; }
    const DoubleVariableRef& GameMultiplier2() const { return gameMultiplier2; }
    const DoubleVariableRef& GameMultiplier3() const { return gameMultiplier3; }
    const IntegerVariableRef& GameLimit1() const { return gameLimit1; }
    const IntegerVariableRef& GameLimit2() const { return gameLimit2; }
    const IntegerVariableRef& GameLimit3() const { return gameLimit3; }
    const IntegerVariableRef& InitialExtraLifeAtGameCount() const { return initialExtraLifeAtGameCount; }
    const IntegerVariableRef& ExtraLifeAtGameCount() const { return extraLifeAtGameCount; }
    // The accessor has the same name as the enumeration, so inside this class the type must be
    // written with TemplateGameManager in front.
    const std::shared_ptr<IVariable<TemplateGameManager::ContinueLayout>>& ContinueLayout() const { return continueLayout; }

    /// Notification timings; no variable is created for them, so they stay empty.
    const Vector2VariableRef& Notification01() const { return notificationInfo[0]; }
    // The names count from 1 and the array from 0, so Notification02 reads slot 1 and
    // Notification10 reads slot 9, the last one.
    const Vector2VariableRef& Notification02() const { return notificationInfo[1]; }
    const Vector2VariableRef& Notification03() const { return notificationInfo[2]; }
    const Vector2VariableRef& Notification04() const { return notificationInfo[3]; }
    const Vector2VariableRef& Notification05() const { return notificationInfo[4]; }
    const Vector2VariableRef& Notification06() const { return notificationInfo[5]; }
    const Vector2VariableRef& Notification07() const { return notificationInfo[6]; }
    const Vector2VariableRef& Notification08() const { return notificationInfo[7]; }
    const Vector2VariableRef& Notification09() const { return notificationInfo[8]; }
    const Vector2VariableRef& Notification10() const { return notificationInfo[9]; }
    /// Notification01 to Notification10 in order.
    const std::array<Vector2VariableRef, 10>& AllNotificationInfoVariables() const { return notificationInfo; }

protected:
    /// The advert variables, two per mode, then the 24 tuning variables.
    /// InvalidOperationException when the initialiser is not a level-based one.
    void CreateVariables(const TemplateExperimentDefaults& defaults) override;

    /// Each experiment entry's two variables.
    std::map<std::shared_ptr<InitialiserExperiment>, Experiment> experimentMap;

private:
    // The members from here to continueLayout are assigned at the end of CreateVariables, after
    // the check of the initialiser. If that check throws, they keep what they held before, which
    // is empty pointers on a first run.
    IntegerVariableRef rewardScorePercentageLow;
    IntegerVariableRef rewardScorePercentageHigh;
    IntegerVariableRef rewardScoreMinimum;
    IntegerVariableRef initialAdvertAfterGameCount;
    IntegerVariableRef advertAfterGameCount;
    IntegerVariableRef initialRewardAfterGameCount;
    IntegerVariableRef rewardAfterGameCount;
    DoubleVariableRef continueCountdownDuration;
    DoubleVariableRef continueRejectDelay;
    IntegerVariableRef appReviewMinimumGamePlays;
    IntegerVariableRef appReviewMinimumHighScore;
    IntegerVariableRef appReviewMinimumLevel;
    IntegerVariableRef notificationsMinimumGamePlays;
    IntegerVariableRef notificationsMinimumHighScore;
    IntegerVariableRef notificationsMinimumLevel;
    DoubleVariableRef gameMultiplier1;
    DoubleVariableRef gameMultiplier2;
    DoubleVariableRef gameMultiplier3;
    IntegerVariableRef gameLimit1;
    IntegerVariableRef gameLimit2;
    IntegerVariableRef gameLimit3;
    IntegerVariableRef initialExtraLifeAtGameCount;
    IntegerVariableRef extraLifeAtGameCount;
    std::shared_ptr<IVariable<TemplateGameManager::ContinueLayout>> continueLayout;
    // The size must agree with the return type of AllNotificationInfoVariables and with the
    // highest slot the accessors read. Code that walks the array has to expect empty pointers.
    std::array<Vector2VariableRef, 10> notificationInfo;
};

} // namespace Template
