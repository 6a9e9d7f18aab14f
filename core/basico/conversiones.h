#pragma once
// Small conversions between the forms the system stores and the forms it
// shows: numbers with "." for settings and exported text, "yyyymmdd" dates,
// "hhmm" times, padded codes. None reads or writes anything but its
// arguments.
//
// Numero_SQL names a number written as text. No SQL is ever built with it
// from user values: the database layer binds values as parameters.

#include "platform/vb/numeros.h"

#include <QString>

namespace Basico {

// The number in the general form ("12.5", "7", "-0.25"), "." as decimal
// point: up to 15 significant digits for a double, 7 for a float.
QString Numero_SQL(double valor);
QString Numero_SQL(float valor);
template <vb::Entero T> QString Numero_SQL(T valor) { return Numero_SQL(double(valor)); }

// The whole number as QString::number writes it, followed directly by
// `sufijo` ("125Fact"), made in one piece: lists write one per row.
QString Numero_Con(qint64 numero, QStringView sufijo = {});

// "yyyymmdd" to "dd/mm/yyyy", by position and without checks ("" gives "//").
QString Fecha_Con_Barras(const QString& fecha);
// "hhmm" to "hh:mm", by position.
QString Une_Hora(const QString& hora);
// A typed "h:m" to "hhmm": out-of-range hours or minutes become 0, and a
// text without ":" is "0000".
QString Normaliza_Hora(const QString& hora);

// The text with `relleno` added (length - text length) times, in front
// when `izquierda`, behind otherwise; a text already that long is returned
// as it is. The first form leaves the result in the caller's variable too.
QString Rellena_Texto(QString& texto, const QString& relleno, int longitud, bool izquierda);
QString Rellena_Texto(const QString& texto, const QString& relleno, int longitud, bool izquierda);

// Without any space character (tabs stay).
QString Quita_Espacios(const QString& texto);

// Every line feed not already after a carriage return gets one: CR LF line
// ends throughout. Quotes are left alone; this is no quoting routine.
QString Codifica_SQL(const QString& texto);

}  // namespace Basico
