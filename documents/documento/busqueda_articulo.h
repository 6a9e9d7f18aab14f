#pragma once
// The entry row's article lookups: what a code (or a supplier's reference)
// or a concept gives the row, read from Arts and NivelesP at the moment of
// the call. The window writes the answer into its boxes; nothing is
// written to a table.

#include "documents/documento/calculos_documento.h"

#include <QString>
#include <optional>

namespace documentos {

// What a lookup puts into the entry row.
struct RellenoLinea {
    QString codigo;                   // the code box afterwards
    std::optional<QString> concepto;  // the concept box, when it changes
    QString precio;                   // the price for the kind, currency and level
    EtiquetaStock stock;
    bool pideSerie = false;           // the article takes a serial number
    bool operator==(const RellenoLinea&) const = default;
};

// The price context of a document: kind, working currency, price level.
struct ContextoPrecio {
    Tipo tipo = Tipo::Fact;
    QString moneda = QStringLiteral("1");
    int nivel = 1;
};

// By code: the article whose CBarras is the code, else the one whose
// supplier's reference it is (the code box then takes its CBarras). None
// when the code is empty or no article answers: the row stays as typed.
std::optional<RellenoLinea> Localiza_Articulo_Codigo(const ContextoPrecio& c, const QString& codigo);

// By concept. The concept box keeps the typed text.
struct ResultadoConcepto {
    enum class Clase { Nada, Varios, Relleno } clase = Clase::Nada;
    RellenoLinea relleno;  // Relleno only
};
// Nada: empty, or no article has that concept. Varios: several share it
// and the code box is empty (the locator chooses). Relleno: the article
// found; when the code box holds the code of an article with that concept,
// that article is kept rather than the first of the concept.
ResultadoConcepto Localiza_Articulo_Concepto(const ContextoPrecio& c, const QString& concepto,
                                             const QString& codigoActual);

}  // namespace documentos
