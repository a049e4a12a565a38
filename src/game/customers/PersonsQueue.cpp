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
    if (result < OrderMediator::badResultBorder) return EmotionType::Sad;
    return result < OrderMediator::defaultResultBorder ? EmotionType::Default : EmotionType::Happy;
}

void PersonsQueue::InitializeQueueOfPersons() {
    currentLevelNumber = PlayerData::Instance().level.Value();
    for (const Ref<Person>& person : personList) Destroy(person);
    for (Person* person : Self().GetAllInChildren<Person>(Inactive::Include)) Destroy(person);
    personList.clear();

    const Runtime& runtime = Runtime::Instance();
    if (runtime.IsDetachedLevel(runtime.CurrentLevelData())) AddPersonToQueueFromLevel(*runtime.CurrentLevelData()->character);
    for (int level = currentLevelNumber; std::ssize(personList) < personsInQueue; ++level) AddPersonToQueueFromLevel(level);
    InitializePersonsPosition();
}

void PersonsQueue::AddPersonToQueueFromLevel(const Inventory::Character& character) {
    Person& person = Instantiate(character.personPrefabSoft.Require<Person>(), Self());
    person.personAdRewardName = character.adRewardName;
    personList.push_back(person);
}

void PersonsQueue::AddPersonToQueueFromLevel(int levelNumber) {
    AddPersonToQueueFromLevel(*Location::FindLevelContainer(levelNumber)->character);
}

void PersonsQueue::InitializePersonsPosition() {
    for (size_t i = 0; i < personList.size(); ++i) personList[i]->InitializePersonInQueue(SlotPosition(i), *this);
}

void PersonsQueue::UpdatePlayersPositions() {
    for (size_t i = 0; i < personList.size(); ++i) personList[i]->MoveToPosition(SlotPosition(i), i, false);
}

void PersonsQueue::AddPersonToLastQueue() {
    // A queue that was filled anew while its customer was on the way out has no place left.
    if (std::ssize(personList) >= personsInQueue) return;
    AddPersonToQueueFromLevel(PlayerData::Instance().level.Value() + personsInQueue);
    personList.back()->InitializePersonInQueue(SlotPosition(personsInQueue - 1), *this);
}

void PersonsQueue::FreePersonFromOrder() { Dequeue(true); }

void PersonsQueue::SkipPersonFromOrder() { Dequeue(false); }

void PersonsQueue::Dequeue(bool staysPut) {
    if (personList.empty()) return;
    personToExit = personList.front();
    personList.pop_front();
    if (personToExit) personToExit->MoveToPosition(exitPosition->Position(), 0, staysPut);
}

void PersonsQueue::ExitPersonFromOrder() {
    if (personToExit) personToExit->MoveToExit();
}

void PersonsQueue::CompleteAllAnimations() {
    for (const Ref<Person>& person : personList) person->CompleteTweens();
}

Person* PersonsQueue::FirstPersonInQueue() const { return personList.empty() ? nullptr : personList.front().Get(); }

Person* PersonsQueue::ServedPerson() const { return personToExit ? personToExit.Get() : FirstPersonInQueue(); }

Task PersonsQueue::MakePersonMood() {
    const EmotionType mood = MoodOf(OrderMediator::result);
    const Ref<WidgetCustomerRating> rating = UIScreens::Instance().GetElement<WidgetCustomerRating>();
    rating->Show(false);
    co_await WaitReal(SecondsBeforeMood);

    if (OrderMediator::typeOrderScreen == OrderMediator::TypeOrderScreen::Common) rating->ShowEmoji(mood);
    const EmotionType dishEmotion = std::exchange(GameStash::PersonFinishEmotion, EmotionType::Default);
    ExecutePersonMood(dishEmotion == EmotionType::Default ? mood : dishEmotion);
    co_await WaitReal(dishEmotion == EmotionType::Present ? 0 : MoodSeconds);
    DisableSpicyEffects();
}

void PersonsQueue::ExecutePersonMood(EmotionType emotionType) {
    if (Person* person = ServedPerson()) person->PlayEmotion(emotionType);
}

void PersonsQueue::DisableSpicyEffects() {
    if (Person* person = ServedPerson()) person->DisableSpicyEffects();
}
