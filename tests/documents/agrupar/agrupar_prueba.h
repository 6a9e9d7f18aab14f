#pragma once
// What the grouping, series print and import tests share: the printing
// data folder (storage, model layout, recording printer) and delivery
// notes and repair orders saved through the document save.

#include "documents/agrupar/pendientes_agrupar.h"
#include "platform/files/ficheros.h"
#include "tests/documents/impresion_prueba.h"

namespace prueba {

class Agrupar : public Impresion {
protected:
    // A source saved as new: its number, client, series, lines and labour.
    static qint64 origen(documentos::Tipo tipo, qint64 numero, const QString& cliente,
                         const QList<documentos::LineaArticulo>& lineas, const QString& serie = QString(""),
                         const QList<Basico::Linea_Obra>& obra = {}) {
        documentos::Documento d = documento(tipo, numero, lineas, serie);
        d.tercero.Nombre = cliente;
        d.clienteAplicado = cliente;
        d.manoObra = obra;
        d.porcIva = 21;
        totales(d);
        const almacen::Guardado g = guarda(d);
        EXPECT_TRUE(g.resultado) << g.resultado.completo().toStdString();
        return g.numero;
    }
    static agrupar::Pendiente fila(qint64 numero, const QString& cliente, const QString& letra = "A",
                                   const QString& serie = QString("")) {
        return {numero, letra, QStringLiteral("10/05/2026"), cliente, QString(), serie};
    }
    static void escribe(const QString& nombre, const QString& texto) {
        ASSERT_TRUE(escribeFichero(nombre, texto.toUtf8()));
    }
    // The concepts of a stored document's lines, in order.
    static QStringList conceptos(const QString& tabla, qint64 numero, const QString& serie = QString("")) {
        db::Base b = deAno();
        QStringList r;
        for (const db::Fila& f : b.consulta(QStringLiteral("SELECT Concepto FROM ") + tabla +
                                                QStringLiteral(" WHERE Numero = ? AND Serie = ? ORDER BY rowid"),
                                            {numero, serie}))
            r.append(f.valor(0).toString());
        return r;
    }
};

}  // namespace prueba
