"""Generator of the game's shipped data set: tables, configuration assets, placements and terms."""
