#pragma once
// The year files a stock query reads, reached from one connection on
// Ventas.mdb: each year of the period attached as "a<yyyy>" when its turn
// comes, and the three years before it for the links of its invoices
// (which documents were carried into them). Years outside that window are
// detached, so the connection never holds more than five files and a long
// period costs one attachment per year. A missing year holds nothing; a
// year file that exists but cannot be attached stops the query, naming it.

#include "platform/db/base.h"
#include "platform/db/resultado.h"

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

}  // namespace existencias
