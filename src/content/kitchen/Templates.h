#pragma once

/// Each registers its share of the templates and assets under "Kitchen/".
namespace Kitchen {

void RegisterSections();
void RegisterNoodleBox();
void RegisterBowls();
void RegisterNoodles();
void RegisterFills();
void RegisterSoups();
void RegisterSaladDesk();
void RegisterSaladFoods();
void RegisterGraters();
void RegisterGratingFoods();

}  // namespace Kitchen
