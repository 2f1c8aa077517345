// placeholder until scene building lands
