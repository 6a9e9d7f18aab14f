#pragma once
// The plain-Qt baseline of the printing benchmarks: a recorded document
// painted with QPainter's own calls on a QPdfWriter, nothing of ours in
// between, so a run tells Qt's own PDF writing from our backend's cost.

#include "platform/printer/dispositivo_qt.h"

namespace bench {

// Every page of `doc` with operations, at its paper size, painted in twips
// on a QPdfWriter to `ruta`. False when the file could not be written.
bool pintaConQt(const impresion::Documento& doc, const QString& ruta);

// The Qt backend keeping a copy of the last document it was handed, whole
// or page by page as the Qt backend takes it; with `entregar` false it only
// keeps it (the Qt metrics without the delivery).
class DispositivoQtQueGuarda : public impresion::DispositivoQt {
public:
    explicit DispositivoQtQueGuarda(bool entregar = true) : m_entregar(entregar) {}
    bool entregaPorPaginas(const impresion::Documento& c) const override {
        return !m_entregar || DispositivoQt::entregaPorPaginas(c);
    }
    bool empiezaEntrega(const impresion::Documento& c) override {
        m_ultimo = c;
        return !m_entregar || DispositivoQt::empiezaEntrega(c);
    }
    bool entregaPagina(const impresion::Pagina& p) override {
        m_ultimo.paginas.push_back(p);
        return !m_entregar || DispositivoQt::entregaPagina(p);
    }
    bool terminaEntrega() override { return !m_entregar || DispositivoQt::terminaEntrega(); }
    void abandonaEntrega() override {
        if (m_entregar)
            DispositivoQt::abandonaEntrega();
    }
    bool entrega(const impresion::Documento& d) override {
        m_ultimo = d;
        return !m_entregar || DispositivoQt::entrega(d);
    }
    const impresion::Documento& ultimo() const { return m_ultimo; }

private:
    bool m_entregar;
    impresion::Documento m_ultimo;
};

// The Qt backend taking every document page by page and dropping each page:
// the same print as a PDF run (Qt's metrics, the same pages) without
// painting or writing anything.
class DispositivoQtSinEntrega : public impresion::DispositivoQt {
public:
    bool entregaPorPaginas(const impresion::Documento&) const override { return true; }
    bool empiezaEntrega(const impresion::Documento&) override { return true; }
    bool entregaPagina(const impresion::Pagina&) override { return true; }
    bool terminaEntrega() override { return true; }
    void abandonaEntrega() override {}
    bool entrega(const impresion::Documento&) override { return true; }
};

}  // namespace bench
