/*
 * Registers a customer template for each regular and guest, with a distant figure in a child node
 * and its animator handed to the customer.
 */
#include "content/idle/room/Diners.h"

#include "content/customers/people/Animators.h"
#include "content/customers/people/Cast.h"
#include "content/customers/people/Figure.h"
#include "game/idle/income/Customer.h"

Animator& AddDistantPerson(Node& node, std::string_view name) {
    Figure figure(node, Cast::Named(name).look);
    figure.MakeDistant(Cast::Named(name).look);
    return figure.Animate(Animators::Diner());
}

void RegisterDiners() {
    for (const auto group : {Cast::Regulars(), Cast::Guests()}) {
        for (const CastMember& member : group) {
            // The lambda keeps a reference to the member, so the cast's storage must outlive the
            // templates.
            Resources::RegisterTemplate(fmt::format("Diners/{}", member.name), [&member](Node& root) {
                root.Add<Idle::Customer>().animator = AddDistantPerson(root.AddChild("Figure"), member.name);
            });
        }
    }
}
