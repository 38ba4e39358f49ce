// The page's own sentences, written in French as the program's texts are. lupdate gathers them
// with the program's into translations/*.ts (context caloriva::Page); the build writes their
// translations into the page (index.html), which hands the language's table here, where
// qsTranslate looks them up.
"use strict";

// The page's texts, in French or from `translated`, { French source: translation }.
function pageTexts(translated) {
  const qsTranslate = (context, text) => translated[text] || text;
  return {
    loading: qsTranslate("caloriva::Page", "Chargement du simulateur…"),
    starting: qsTranslate("caloriva::Page", "Démarrage du simulateur…"),
    needs: qsTranslate("caloriva::Page",
                       "Caloriva a besoin d'un navigateur qui connaît WebAssembly et WebGL."),
    failed: qsTranslate("caloriva::Page",
                        "Le simulateur n'a pas pu démarrer. Recharger la page pour réessayer."),
    ended: qsTranslate("caloriva::Page", "Le simulateur est terminé."),
    again: qsTranslate("caloriva::Page", "Relancer Caloriva"),
    refused: qsTranslate("caloriva::Page", "Le navigateur a refusé la copie dans le presse-papiers."),
    small: qsTranslate("caloriva::Page",
                       "Le simulateur se lit mieux sur un écran plus grand."),
    updated: qsTranslate("caloriva::Page", "Une nouvelle version du simulateur est installée."),
  };
}
