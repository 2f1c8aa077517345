// placeholder until the game manager lands
