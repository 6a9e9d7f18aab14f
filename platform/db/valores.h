#pragma once
// How values travel between C++ and the database. Parameters and results
// are QVariant:
//   Null            QVariant() (invalid); never the same as "" (an empty
//                   QString binds as empty text, and empty text reads back
//                   as an empty QString).
//   whole numbers   bound as 64-bit integers; read back as qlonglong.
//   bool            bound as 1 / 0 (Jet's -1 is not used).
//   double, float   bound as REAL; read back as double.
//   QString         bound as UTF-8 text; read back as QString.
//   QDate/QDateTime bound as ISO text "yyyy-MM-dd hh:mm:ss" (a QDate at
//                   00:00:00), so dates sort and compare as text; read back
//                   as that text (fechaDe() turns it into a QDateTime).
//   QTime           bound as "1899-12-30 hh:mm:ss", Jet's time-only value.
//   QByteArray      bound as a blob.

#include "platform/db/texto_corto.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {

using Parametros = QList<QVariant>;

inline QVariant nulo() {
    return QVariant();
}

// An empty box is stored as Null, as the cards store what was left blank.
inline QVariant nuloSiVacio(const QString& texto) {
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

// "yyyy-MM-dd hh:mm:ss" of a date (time 00:00:00) or a date and time;
// empty for an invalid one (bound, an invalid date is Null).
QString textoFecha(const QDate& fecha);
QString textoFecha(const QDateTime& fecha);

// A stored date back: accepts "yyyy-MM-dd hh:mm:ss", "yyyy-MM-ddThh:mm:ss"
// and "yyyy-MM-dd"; an invalid QDateTime for Null or anything else.
QDateTime fechaDe(const QVariant& valor);
// The same read by its patterns alone, as fechaDe() reads every form but
// the stored one: one value for every form (tests compare the two).
QDateTime fechaPorPatrones(const QVariant& valor);

// The one reading of a stored date's day, for code that reads many rows:
// "yyyy-MM-dd" or "yyyy-MM-dd hh:mm:ss" (ASCII digits, a day and a time
// that exist, a year from 100) read from its digits, without the calendar's time zone.
// Nothing for any other text.
// `medianoche`: the time was 00:00:00, or absent.
struct DiaGuardado {
    QDate dia;
    bool medianoche = true;
};
std::optional<DiaGuardado> diaGuardado(QStringView texto);
std::optional<DiaGuardado> diaGuardado(QByteArrayView utf8);  // the same text's bytes
// The day of a stored value: that reading, else fechaDe()'s; invalid for
// Null or a text that is no date.
QDate diaDe(const QVariant& valor);
// The day "dd/MM/yyyy" of a stored value; empty when it holds no date.
QString diaListado(const QVariant& valor);
QString diaListado(const QDate& dia);  // "" for an invalid one or one before the year 100
TextoCorto diaListadoCorto(const QDate& dia);  // diaListado's text

// The value as it is bound (dates as text, bool as 0/1...), for code that
// compares or shows what would be written.
QVariant valorParaBase(const QVariant& valor);

}  // namespace db
