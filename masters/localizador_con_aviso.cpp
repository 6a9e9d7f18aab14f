/*
 * Adds a bold red warning line, hidden at first, to the generic locator. buscaRepetido shows it
 * and searches for a given name; closing the window hides it again, so it does not linger into an
 * ordinary search.
 */
#include "masters/localizador_con_aviso.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

LocalizadorConAviso::LocalizadorConAviso(localizador::Descripcion descripcion, const QString& titulo,
                                         const QString& claveListado, const QString& claveEtiquetas,
                                         const QString& aviso, QWidget* padre)
    : localizador::Ventana(std::move(descripcion), titulo, claveListado, claveEtiquetas, false, padre) {
    // The window owns the label as its parent; the layout below only places it.
    m_label2 = new QLabel(aviso, this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9);
    f.setBold(true);
    m_label2->setFont(f);
    QPalette p = m_label2->palette();
    p.setColor(QPalette::WindowText, QColor(192, 0, 0));
    m_label2->setPalette(p);
    m_label2->hide();
    panel()->addWidget(m_label2, filaLibre(), 0, 1, 5);
}

LocalizadorConAviso::~LocalizadorConAviso() = default;

void LocalizadorConAviso::buscaRepetido(const QString& nombre) {
    m_label2->show();
    // The name goes in before the search runs, and the search's result is dropped.
    caja(QStringLiteral("cmbNombre"))->setCurrentText(nombre);
    (void)Localizar();
}

void LocalizadorConAviso::closeEvent(QCloseEvent* evento) {
    m_label2->hide();
    localizador::Ventana::closeEvent(evento);
}
