#pragma once

/// Also the league's place in the list of leagues.
enum class LeagueType { Bronze, Silver, Gold };
