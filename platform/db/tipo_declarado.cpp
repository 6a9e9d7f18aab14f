/*
 * Turns a column's declared SQL type into a Jet type and a text length: exact declarations are
 * looked up first, then looser substring rules give every other text a type.
 */
#include "platform/db/tipo_declarado.h"

#include <QHash>
#include <QRegularExpression>

namespace db {

Columna columnaDeclarada(const QString& nombre, const QString& declarado) {
    // Group 1 is the type's words, group 2 the first number: "VARCHAR (50)" gives "VARCHAR" and
    // 50.
    static const QRegularExpression patron(QStringLiteral(R"(^\s*([A-Za-z ]*?)\s*(?:\(\s*(\d+)\s*(?:,\s*\d+\s*)?\))?\s*$)"));
    Columna c;
    c.nombre = nombre;
    const QString tipo = declarado.simplified().toUpper();
    const QRegularExpressionMatch m = patron.match(tipo);
    // A text the pattern refuses is kept whole: "INT8" still reaches the "INT" rule below and
    // becomes Long.
    const QString base = m.hasMatch() ? m.captured(1) : tipo;
    static const QHash<QString, TipoJet> exactos = {
        {QStringLiteral("LONG INTEGER"), TipoJet::Long},   {QStringLiteral("INT"), TipoJet::Int},
        {QStringLiteral("BYTE INTEGER"), TipoJet::Byte},   {QStringLiteral("YESNO INTEGER"), TipoJet::YesNo},
        {QStringLiteral("SINGLE REAL"), TipoJet::Single},  {QStringLiteral("DOUBLE"), TipoJet::Double},
        {QStringLiteral("CURRENCY REAL"), TipoJet::Currency}, {QStringLiteral("DATE TEXT"), TipoJet::Date},
        {QStringLiteral("VARCHAR"), TipoJet::VarChar},     {QStringLiteral("CHAR"), TipoJet::Char},
        {QStringLiteral("MEMO TEXT"), TipoJet::Memo},
    };
    if (const auto e = exactos.constFind(base); e != exactos.cend()) {
        c.tipo = *e;
    } else if (base.startsWith(QStringLiteral("INTEGER PRIMARY KEY"))) {
        // Tested before the "INT" rule, which would also match and make it Long.
        c.tipo = TipoJet::Counter;
    } else if (base.contains(QStringLiteral("INT"))) {
        c.tipo = TipoJet::Long;
    } else if (base.contains(QStringLiteral("CHAR")) || base.contains(QStringLiteral("CLOB")) ||
               base.contains(QStringLiteral("TEXT"))) {
        c.tipo = TipoJet::Memo;
    } else {
        // An empty declaration ends here too.
        c.tipo = TipoJet::Double;
    }
    // "NVARCHAR(20)" is already Memo, so its 20 is dropped.
    if (c.tipo == TipoJet::VarChar || c.tipo == TipoJet::Char)
        c.longitud = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : 255;
    return c;
}

}  // namespace db
