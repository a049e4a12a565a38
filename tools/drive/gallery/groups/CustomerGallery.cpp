#include "content/customers/people/Figure.h"
#include "drive/gallery/Gallery.h"
#include "game/customers/Person.h"

namespace {

constexpr ViewAngle AcrossTheCounter{.yaw = -100, .pitch = 12};
constexpr int CellSize = 220;

/// The customer from the counter up, as the player sees it.
void AddBust(Gallery& gallery, const std::string& label, const Node& customer) {
    const Bounds bust{{-8, 12, -2}, {8, 30, 2}};
    gallery.AddImage(label, Icon::Render(customer, {.width = CellSize,
                                                    .height = CellSize,
                                                    .pitch = AcrossTheCounter.pitch,
                                                    .yaw = AcrossTheCounter.yaw,
                                                    .margin = 0.03f,
                                                    .background = Palette::Wall,
                                                    .frame = bust}));
}

void AddCast(Gallery& gallery) {
    gallery.BeginSheet("cast", 7, CellSize);
    for (const std::string& path : Resources::Paths("Customers/")) {
        const Node& customer = Resources::Template(path);
        AddBust(gallery, customer.name, customer);
    }
    gallery.AddTemplates("Cooks/", {{.yaw = 160, .pitch = 12}});
}

void AddMoods(Gallery& gallery) {
    using enum EmotionType;
    const std::pair<const char*, EmotionType> moods[] = {
        {"Default", Default},   {"Happy", Happy},         {"Sad", Sad},
        {"Spicy", Spicy},       {"Durian", Durian},       {"Rich", Rich},
        {"Mashroom", Mashroom}, {"Cocos", Cocos},         {"AirPods", AirPods},
        {"Rings", Rings},       {"BrownRice", BrownRice}, {"Sketols", Sketols},
        {"Unicorn", Unicorn},   {"Mime", Mime},           {"Kiwi", Kiwi},
        {"Alien", Alien},       {"Thief", Thief}};
    gallery.BeginSheet("moods", 6, CellSize);
    for (const auto& [name, emotion] : moods) {
        Person& person = Instantiate(Prefab<Person>("Customers/Mika"));
        person.PlayEmotion(emotion);
        for (int step = 0; step < 48; ++step) person._animator->Advance(Time::StepSeconds);
        AddBust(gallery, name, person.Self());
        DestroyNow(person);
    }
}

void AddActing(Gallery& gallery) {
    gallery.BeginSheet("acting", 8, CellSize);
    Person& person = Instantiate(Prefab<Person>("Customers/Kenji"));
    for (const AnimationClip* clip : person._animator->Clips()) {
        person._animator->Play(clip->Name(), std::min(0.8f, 1.1f / clip->Length()));
        person._animator->SetBool("isWalk", clip->Name() == "walk");
        person._animator->Advance(0);
        gallery.AddModel(clip->Name(), person.Self(), {{.yaw = -115, .pitch = 12}});
    }
    DestroyNow(person);
}

const GalleryGroup customers("customers", [](Gallery& gallery) {
    AddCast(gallery);
    AddMoods(gallery);
    AddActing(gallery);
});

}  // namespace
