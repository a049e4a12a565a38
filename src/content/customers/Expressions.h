#pragma once

class Figure;
class Person;

/// Gives a customer an entry for every emotion, with the faces on both rigs. The calm face shows at first.
void AddExpressions(Person& person, Figure& standing, Figure& walking);
