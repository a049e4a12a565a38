#pragma once

#include <string>
#include <string_view>

#include "game/customers/EmotionType.h"

class Node;
class Person;

/// Registers "DishEffects/<emotion>" for every dish emotion that has one, and the props below "Reactions/".
void RegisterReactionContent();
/// Gives a customer's template its costumes and, if the character is a guest, its own reaction.
void AddReactions(Person& person, std::string_view characterName);
/// The guest whose own reaction this is; empty when it is nobody's.
std::string_view GuestWith(EmotionType emotion);

// One for each file of gags.
void RegisterTasteGags();
void RegisterPartyGags();
void RegisterDressingGags();
void RegisterDishGags();
void RegisterAnimalGags();
void RegisterAbductionGags();
void RegisterShatterGags();
void RegisterSnackGags();
void RegisterStuntGags();
void RegisterPoliceGags();
void RegisterMishapGags();
void RegisterUpheavalGags();

/// Adds the widget that shows the starlet's photo.
class WidgetNakedGirl& AddPhotoWidget(Node& parent);
