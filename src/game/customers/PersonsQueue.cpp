/*
 * Keeps a line of customers for successive levels and takes the one in front through mood and
 * exit. A customer that leaves the line is held in `_personToExit`, and mood and effects go to it
 * rather than to the new head while it exists. Leaving the line therefore comes before
 * `ExitPersonFromOrder`, which acts on that held customer alone.
 */
#include "game/customers/PersonsQueue.h"

#include "game/core/inventory/Character.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/customers/Person.h"
#include "game/customers/rating/WidgetCustomerRating.h"

namespace {

constexpr float SecondsBeforeMood = 1, MoodSeconds = 3.5f;

}  // namespace

EmotionType PersonsQueue::MoodOf(int result) {
    // A result equal to a border belongs to the better mood: exactly `badResultBorder` gives
    // `Default`, exactly `defaultResultBorder` gives `Happy`.
    if (result < OrderMediator::badResultBorder) return EmotionType::Sad;
    return result < OrderMediator::defaultResultBorder ? EmotionType::Default : EmotionType::Happy;
}

void PersonsQueue::InitializeQueueOfPersons() {
    _currentLevelNumber = PlayerData::Instance().level.Value();
    for (const Ref<Person>& person : _personList) Destroy(person);
    // A customer already taken out of the list can still be a child of this node, so the children
    // are searched as well, inactive ones included.
    for (Person* person : Self().GetAllInChildren<Person>(Inactive::Include)) Destroy(person);
    _personList.clear();

    const Runtime& runtime = Runtime::Instance();
    if (runtime.IsDetachedLevel(runtime.CurrentLevelData())) AddPersonToQueueFromLevel(*runtime.CurrentLevelData()->character);
    // A detached level's customer already fills one place here. With three places at level 7 the
    // line is 7, 8, 9, but on a detached level it is that level's customer, then 7 and 8.
    for (int level = _currentLevelNumber; std::ssize(_personList) < _personsInQueue; ++level) AddPersonToQueueFromLevel(level);
    InitializePersonsPosition();
}

void PersonsQueue::AddPersonToQueueFromLevel(const Inventory::Character& character) {
    Person& person = Instantiate(character.personPrefabSoft.Require<Person>(), Self());
    person.personAdRewardName = character.adRewardName;
    _personList.push_back(person);
}

void PersonsQueue::AddPersonToQueueFromLevel(int levelNumber) {
    AddPersonToQueueFromLevel(*Location::FindLevelContainer(levelNumber)->character);
}

void PersonsQueue::InitializePersonsPosition() {
    for (size_t i = 0; i < _personList.size(); ++i) _personList[i]->InitializePersonInQueue(SlotPosition(i), *this);
}

void PersonsQueue::UpdatePlayersPositions() {
    for (size_t i = 0; i < _personList.size(); ++i) _personList[i]->MoveToPosition(SlotPosition(i), i, false);
}

void PersonsQueue::AddPersonToLastQueue() {
    // A queue that was filled anew while its customer was on the way out has no place left.
    if (std::ssize(_personList) >= _personsInQueue) return;
    // While the saved level is still the one just served, this is the level after the last in
    // line: at level 5 with three places, 5, 6 and 7 were queued and 8 joins.
    AddPersonToQueueFromLevel(PlayerData::Instance().level.Value() + _personsInQueue);
    _personList.back()->InitializePersonInQueue(SlotPosition(_personsInQueue - 1), *this);
}

void PersonsQueue::FreePersonFromOrder() { Dequeue(true); }

void PersonsQueue::SkipPersonFromOrder() { Dequeue(false); }

void PersonsQueue::Dequeue(bool staysPut) {
    // With nobody in line `_personToExit` keeps its value, so a later exit still reaches the
    // customer taken out before.
    if (_personList.empty()) return;
    _personToExit = _personList.front();
    _personList.pop_front();
    if (_personToExit) _personToExit->MoveToPosition(_exitPosition->Position(), 0, staysPut);
}

void PersonsQueue::ExitPersonFromOrder() {
    if (_personToExit) _personToExit->MoveToExit();
}

void PersonsQueue::CompleteAllAnimations() {
    for (const Ref<Person>& person : _personList) person->CompleteTweens();
}

Person* PersonsQueue::FirstPersonInQueue() const { return _personList.empty() ? nullptr : _personList.front().Get(); }

Person* PersonsQueue::ServedPerson() const { return _personToExit ? _personToExit.Get() : FirstPersonInQueue(); }

Task PersonsQueue::MakePersonMood() {
    const EmotionType mood = MoodOf(OrderMediator::result);
    const Ref<WidgetCustomerRating> rating = UIScreens::Instance().GetElement<WidgetCustomerRating>();
    rating->Show(false);
    co_await WaitReal(SecondsBeforeMood);

    // The widget shows the mood earned by the result, even when the dish's own emotion replaces it
    // on the customer's face below.
    if (OrderMediator::typeOrderScreen == OrderMediator::TypeOrderScreen::Common) rating->ShowEmoji(mood);
    // Reading and resetting in one step makes the dish's emotion count for this serving only.
    const EmotionType dishEmotion = std::exchange(GameStash::PersonFinishEmotion, EmotionType::Default);
    ExecutePersonMood(dishEmotion == EmotionType::Default ? mood : dishEmotion);
    // `Present` ends the task without a further pause; other emotions hold it for 3.5 seconds, 4.5
    // in all.
    co_await WaitReal(dishEmotion == EmotionType::Present ? 0 : MoodSeconds);
    DisableSpicyEffects();
}

void PersonsQueue::ExecutePersonMood(EmotionType emotionType) {
    if (Person* person = ServedPerson()) person->PlayEmotion(emotionType);
}

void PersonsQueue::DisableSpicyEffects() {
    if (Person* person = ServedPerson()) person->DisableSpicyEffects();
}
