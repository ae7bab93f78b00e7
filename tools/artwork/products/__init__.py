"""One module per product. Its PICTURES maps each file name, without ".png", to the function that draws it."""
