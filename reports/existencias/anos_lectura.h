#pragma once
// The year files a stock query reads, reached from one connection on
// Ventas.mdb: each year of the period attached as "a<yyyy>" when its turn
// comes, and the three years before it for the links of its invoices
// (which documents were carried into them). Years outside that window are
// detached, so the connection never holds more than five files and a long
// period costs one attachment per year. A missing year holds nothing; a
// year file that exists but cannot be attached stops the query, naming it.

#include "documents/documento/documento.h"
#include "platform/db/base.h"
#include "platform/db/resultado.h"

#include <QDate>
#include <QList>
#include <QString>
#include <set>

namespace existencias {

class AnosLectura {
public:
    explicit AnosLectura(db::Base& base);
    // Attaches `ano` and the `anteriores` years before it (each when its
    // file exists, up to three), detaching those outside the three before. False, with
    // the reason in resultado(), when a file that exists cannot be read.
    bool prepara(int ano, int anteriores = 0);
    bool existe(int ano) const;
    // "a2026.DetAlb": a table of an attached year.
    static QString tabla(int ano, const QString& nombre);
    const db::Resultado& resultado() const { return m_resultado; }

private:
    db::Base& m_base;
    std::set<int> m_adjuntos;
    QList<int> m_existentes;
    db::Resultado m_resultado;
};

// Whether the attached year holds the kind's header and line tables (an
// older file may lack a kind: it holds none of it).
bool tieneTablas(db::Base& base, int ano, documentos::Tipo tipo);

// " FROM a2026.Det<k> d JOIN a2026.Gral<k> g ON <number and series> WHERE
// d.Concepto = ? AND <g.Fecha within primero..ultimo>", with its values
// after `valores`: the lines of one article in one year with their
// headers. A short period reads its few headers by date and their lines by
// number; a long one reads the year's lines once (the concept picks few)
// and their headers by number.
QString lineasDelArticulo(int ano, documentos::Tipo tipo, const QString& concepto, const QDate& primero,
                          const QDate& ultimo, db::Parametros& valores);

}  // namespace existencias
