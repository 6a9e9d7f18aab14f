#pragma once
// The document locator's search, without widgets: the documents of one kind
// whose date lies in a range, over every year file the range touches,
// narrowed by series, number, client or supplier, technician, repair
// state, serial number and pending payment, with their base, taxes and
// total and the three sums. The window (frmLoc), the tests and
// ostrevane-bench call the same busca().
//
// It goes through the one record locator (core/dialogos/localizador.h):
// per year file one bound statement, years ascending, highest number first;
// the date range, the paid flag and the serial number (an EXISTS on the
// lines) are conditions of that statement, so no row is tested in memory
// and no second query runs per document. Every typed text is bound: the
// number is read as a whole number first (a text that is none finds
// nothing), the client box is a pattern of Jet's "*" alone.

#include "core/dialogos/localizador.h"
#include "documents/documento/documento.h"
#include "platform/db/resultado.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

namespace localizaDocumentos {

// What the eight locator commands hand the locator.
struct Apertura {
    const char* clave;  // the menu entry ("mnuLocFact")
    documentos::Tipo tipo;
    int Corrector;          // stock sign of a found document when opened
    QString Futuro_Caption; // the document window's caption; the list's title
    QString caption;        // the locator's own caption
};
const QList<Apertura>& aperturas();
// The opening of a kind (the eight above; the assistant and the agenda name
// a kind and give its list text instead).
const Apertura* aperturaDe(documentos::Tipo tipo);

// The series box's entry for every series.
inline const QString kTodas = QStringLiteral("Todas");

struct Filtro {
    documentos::Tipo tipo = documentos::Tipo::Fact;
    QDate desde;
    QDate hasta;
    QString serie;     // "Todas" or "" for any series
    QString numero;    // as typed; "" none
    QString cliente;   // "Ana*"; "" none
    QString tecnico;
    QString estado;
    QString nserie;    // part of a serial number
    bool pendientes = false;  // only documents whose payment text begins "0"
    bool textoNumero = false; // the visible number column shows NumeroT
    QString moneda = QStringLiteral("1");  // the working currency
};

struct Fila {
    qint64 numero = 0;
    QString numeroVisible;  // NumeroT when it holds one, else Numero
    QString serie;
    QString fecha;      // "dd/mm/yyyy"
    QString dni;
    QString cliente;
    QString base;       // "0.00"
    QString impuestos;  // "" when the total is null
    QString total;      // "" when null
    int ano = 0;        // the year file it was found in
    bool blanca = true; // its row's colour: the first of each year white
};

struct Resultado {
    db::Resultado resultado;
    QList<Fila> filas;
    double base = 0;
    double impuestos = 0;
    double total = 0;
    QString textoBase = QStringLiteral("0.00");
    QString textoImpuestos = QStringLiteral("0.00");
    QString textoTotal = QStringLiteral("0.00");
};

// The statement one year file runs, with its values (the benchmark prints it
// with the values written in). False when the number box holds no document
// number: nothing can match, and nothing is asked of the files.
bool sentencia(const Filtro& f, localizador::Sentencia* s);

// The search. Dates must be valid (the window checks them first); a start
// in a later year than the end visits no year. A year file that will not
// read stops the search with a message naming it, and nothing is listed.
Resultado busca(const Filtro& f);

// The grid's amounts ("0.00"), as the list and its sums show them.
QString importe(double valor);

}  // namespace localizaDocumentos

// A row is texts and numbers only: a list of 100,000 of them grows by
// moving its memory, not by copying each row.
Q_DECLARE_TYPEINFO(localizaDocumentos::Fila, Q_RELOCATABLE_TYPE);
